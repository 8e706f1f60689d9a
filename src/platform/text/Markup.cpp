/*
 * Turns HTML-like markup into plain text with runs of format and link. The parser goes from tag to
 * tag, hands the text between them to addText, and keeps a stack of open elements whose top gives
 * the current look. Block breaks and folded blanks are held back until more text follows, so
 * neither trails at the end. Entities are decoded after the tags have been found, so an escaped
 * angle bracket never starts a tag.
 */
#include "platform/text/Markup.h"

#include "platform/text/StyleSheet.h"

#include <QRegularExpression>
#include <QTextDocument>

#include <algorithm>

namespace korvessa {
namespace {

/// Elements nested deeper than this keep the look of their parent.
constexpr std::size_t kDeepestNesting = 128;
constexpr QLatin1String kLinkScheme("event:");

// Takes a whole entity, from ampersand to semicolon. "&#x41;" is cut to "41", which read as
// hexadecimal gives "A". Zero, surrogates and numbers beyond Unicode are left as they were
// written.
QString characterFor(const QString& entity)
{
    if (entity.startsWith("&#")) {
        const bool isHex = entity[2].toLower() == 'x';
        const char32_t code = entity.chopped(1).mid(isHex ? 3 : 2).toUInt(nullptr, isHex ? 16 : 10);
        const bool isCharacter = code > 0 && code <= QChar::LastValidCodePoint && !QChar::isSurrogate(code);
        return isCharacter ? QString::fromUcs4(&code, 1) : entity;
    }
    // Qt has the table of HTML's names, but only behind its own parser.
    QTextDocument document;
    document.setHtml(entity);
    // toPlainText would turn a no-break space into an ordinary one, which could then be folded
    // away.
    return document.toRawText();
}

QString attribute(const QString& attributes, QLatin1String name)
{
    // The (?|...) group puts the value in capture 2 whether it has double quotes, single quotes or
    // none. A name is matched whole, so "data-href" is not taken for "href".
    static const QRegularExpression pattern(
        R"re((?<![\w-])([\w-]++)\s*+=\s*+(?|"([^"]*)"|'([^']*)'|(\S+)))re");
    for (const QRegularExpressionMatch& match : pattern.globalMatch(attributes)) {
        if (match.capturedView(1).compare(name, Qt::CaseInsensitive) == 0) {
            return decodeEntities(match.captured(2));
        }
    }
    return {};
}

// Leaves out the no-break space, which QChar::isSpace would include, so that it survives folding.
bool isFoldable(QChar character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

class Parser {
public:
    // The bottom element has the base format and no name. No closing tag can match it, so
    // open_.back() is valid throughout.
    explicit Parser(const MarkupOptions& options) : options_(options), open_{{.format = options.format}} {}

    StyledText parse(const QString& markup)
    {
        // A comment leaves the name empty and is skipped; one that is never closed runs to the end
        // of the markup. A "<" without a letter or slash and letter after it stays text, as in "a
        // < b".
        static const QRegularExpression tag(R"(<(/?)([A-Za-z][\w:-]*+)([^<>]*+)>|<!--.*?(?:-->|\z))",
                                            QRegularExpression::DotMatchesEverythingOption);
        qsizetype position = 0;
        for (const QRegularExpressionMatch& match : tag.globalMatch(markup)) {
            addText(markup.mid(position, match.capturedStart() - position));
            position = match.capturedEnd();
            const QString name = match.captured(2).toLower();
            if (match.capturedLength(1) > 0) {
                closeElement(name);
            } else if (!name.isEmpty()) {
                openElement(name, match.captured(3));
            }
        }
        addText(markup.mid(position));
        return std::move(result_);
    }

private:
    struct Element {
        QString name;
        TextFormat format;
        std::optional<QString> link;
    };

    void openElement(const QString& name, const QString& attributes)
    {
        if (name == "br") {
            // A break still owed by a block comes first, so in multiline text "<p>a</p><br>b" has
            // two breaks between a and b.
            endBlock();
            addLineBreak();
            return;
        }
        noteBlockEdge(name);
        if (!attributes.endsWith('/') && open_.size() < kDeepestNesting) {
            open_.push_back(styledElement(name, attributes));
        }
    }

    // Closes the innermost element of that name and all that was opened inside it: after
    // "<b><i>x</b>" text is neither bold nor italic. A closing tag without a partner is ignored.
    void closeElement(const QString& name)
    {
        const auto found = std::ranges::find(open_.rbegin(), open_.rend(), name, &Element::name);
        if (found != open_.rend()) {
            // The base() of a reverse iterator lies one past its element, hence the step back.
            open_.erase(std::prev(found.base()), open_.end());
            noteBlockEdge(name);
        }
    }

    // Starts from the parent's look. Later steps override earlier ones: the tag's own effect, the
    // style sheet's rule for the name, the rule for the class, and a font element's color.
    Element styledElement(const QString& name, const QString& attributes) const
    {
        Element element{name, open_.back().format, open_.back().link};
        TextFormat& format = element.format;
        format.bold |= name == "b";
        format.italic |= name == "i" || name == "em";
        format.underline |= name == "u";
        if (options_.styleSheet != nullptr) {
            options_.styleSheet->apply(name, format);
            options_.styleSheet->apply('.' + attribute(attributes, QLatin1String("class")), format);
        }
        if (name == "font") {
            const QColor color = QColor::fromString(attribute(attributes, QLatin1String("color")));
            format.color = color.isValid() ? color : format.color;
        } else if (name == "a") {
            const QString address = attribute(attributes, QLatin1String("href"));
            // The address "event:help" gives the link "help"; any other address leaves the
            // parent's link in force.
            if (address.startsWith(kLinkScheme)) {
                element.link = address.mid(kLinkScheme.size());
            }
        }
        return element;
    }

    void noteBlockEdge(const QString& name)
    {
        static const QStringList blocks{"p", "div", "li", "h1", "h2", "h3", "h4", "h5", "h6"};
        const bool isBlock =
            blocks.contains(name) || (options_.styleSheet != nullptr && options_.styleSheet->isBlock(name));
        // Being a flag and not a count, it makes one break of "</p><p>". At the start of a line
        // there is nothing to end, so leading and empty blocks add none.
        blockEnded_ |= isBlock && !atLineStart();
    }

    /// The break after a block is only made once something follows it.
    void endBlock()
    {
        if (std::exchange(blockEnded_, false)) {
            addLineBreak();
        }
    }

    void addText(const QString& source)
    {
        // Decoding precedes folding, so "&#32;" folds like a typed blank.
        const QString text = decodeEntities(source).replace("\r\n", "\n");
        for (const QChar character : text) {
            if (options_.condenseWhite && isFoldable(character)) {
                addBlank();
                continue;
            }
            // Must come before the held blank is written: in multiline text the break discards
            // that blank, so "a <p>b" becomes "a", a break and "b".
            endBlock();
            if (character == '\n' || character == '\r') {
                addLineBreak();
                continue;
            }
            if (blank_) {
                append(' ', *std::exchange(blank_, std::nullopt));
            }
            append(character, open_.back());
        }
    }

    /// A folded blank is only made once something follows it on the line, but with the look it had here.
    void addBlank()
    {
        // The first blank of a row stands for all of them, and a line never starts with one.
        if (!blank_ && !atLineStart()) {
            blank_ = open_.back();
        }
    }

    void addLineBreak()
    {
        if (options_.multiline) {
            blank_.reset();
            append('\n', open_.back());
        } else {
            // In single-line text a break counts as a blank, so "a<br>b" reads "a b".
            addBlank();
        }
    }

    void append(QChar character, const Element& element)
    {
        std::vector<TextRun>& runs = result_.runs;
        // Runs follow one another without gaps, and a new one starts only where format or link
        // changes: "<b>ab</b>c" gives a run of 2 at 0 and a run of 1 at 2.
        if (runs.empty() || runs.back().format != element.format || runs.back().link != element.link) {
            runs.push_back({static_cast<int>(result_.text.size()), 0, element.format, element.link});
        }
        ++runs.back().length;
        result_.text += character;
    }

    bool atLineStart() const { return result_.text.isEmpty() || result_.text.endsWith('\n'); }

    const MarkupOptions& options_;
    std::vector<Element> open_;
    StyledText result_;
    std::optional<Element> blank_;
    bool blockEnded_ = false;
};

} // namespace

StyledText parseMarkup(const QString& markup, const MarkupOptions& options)
{
    return Parser(options).parse(markup);
}

QString escapeMarkup(const QString& text)
{
    // Qt's function leaves apostrophes alone; replacing them lets the text stand in a
    // single-quoted attribute too.
    return text.toHtmlEscaped().replace('\'', "&#39;");
}

// Decodes in a single pass, so "&amp;lt;" becomes "&lt;" and goes no further.
QString decodeEntities(const QString& text)
{
    static const QRegularExpression entity(
        "&(?:#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|[A-Za-z][A-Za-z0-9]{1,7});");
    QHash<QString, QString> known{
        {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};

    QString decoded;
    qsizetype position = 0;
    for (const QRegularExpressionMatch& match : entity.globalMatch(text)) {
        // A new entity is entered here with an empty string, which marks it as not yet looked up.
        // Repeats then reuse the result instead of building another document.
        QString& character = known[match.captured()];
        if (character.isEmpty()) {
            character = characterFor(match.captured());
        }
        decoded += text.mid(position, match.capturedStart() - position) + character;
        position = match.capturedEnd();
    }
    return decoded + text.mid(position);
}

} // namespace korvessa
