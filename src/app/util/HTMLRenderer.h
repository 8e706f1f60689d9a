#pragma once

#include "platform/mvc/Singleton.h"

#include <QRegularExpression>

namespace korvessa {

/// Adapts the HTML of articles and biographies to text fields and to the web view. It keeps the density
/// bucket and the site's address that hold when it is first used.
class HTMLRenderer : public Singleton<HTMLRenderer> {
public:
    /// Markup for a text field: without tables, with paragraphs in the density's style, with links that
    /// report a tap, with plain quotes and with absolute image addresses.
    QString formatHTML(QString text) const;

    /// `text` with the site's root in front of every image address that is not http or https.
    QString formatWebviewHTML(QString text) const;

    /// `text` without its tags. Entities stay as they are.
    QString stripHTML(const QString& text) const;

    /// The words of `html` as one run of plain text.
    QString plainText(const QString& html) const;

private:
    friend Singleton;
    HTMLRenderer();

    struct Rule {
        Rule(const QString& expression, QString result);

        QRegularExpression pattern; ///< ignores case
        QString replacement;
    };

    std::vector<Rule> tagRules_;
    Rule imageRule_;
};

} // namespace korvessa
