#pragma once

#include "platform/io/Json.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace korvessa {

/// A record's serialised object. Unlike a `QJsonObject`, which sorts its keys, it keeps its members in the
/// order in which the record lists them, and so do the records nested in it.
class Serialized {
public:
    using Records = std::vector<Serialized>;

    /// A member's name. A literal one is used where it stands, without a copy: a store holds tens of
    /// thousands of records, and each is serialised whenever it is saved.
    class Key {
    public:
        Key(QString name) : name_(std::move(name)) {}
        template <std::size_t N>
        Key(const char16_t (&literal)[N])
            : name_(QString::fromRawData(reinterpret_cast<const QChar*>(literal), N - 1))
        {
        }

    private:
        friend Serialized;
        QString name_;
    };

    /// One member: a text, another plain value, a nested record or a list of records.
    class Member {
    public:
        Member(Key key, QString text);
        Member(Key key, QJsonValue value);
        Member(Key key, Serialized record);
        Member(Key key, Records records);

    private:
        friend Serialized;
        enum class Kind { Text, Value, Record, List };

        QString key_;
        Kind kind_ = Kind::Value;
        /// A text is kept as it is, which spares it a round trip through a `QJsonValue`.
        QString text_;
        QJsonValue value_;
        Records records_; ///< The nested record alone, or the list.
    };

    Serialized() = default;
    Serialized(std::initializer_list<Member> members) : members_(members) {}

    void append(Member member) { members_.push_back(std::move(member)); }

    QStringList keys() const;
    /// The same members as an object for look-ups; nested records and lists become objects and arrays.
    QJsonObject toObject() const;
    /// Writes the members, in order, into the object that `json` has begun.
    void write(Json::MemberWriter& json) const;
    /// The compact JSON text of the object.
    QByteArray toJson() const;
    /// The text form for the debug trace: "[TAG] key=value; key=value". A text stands as it is; any other
    /// value, nested records included, as its compact JSON text.
    QString describe(QStringView tag) const;

private:
    std::vector<Member> members_;
};

/// A content record: made empty, or filled from the service's (or the store's) JSON object, and turned back
/// into one with the same keys. A key that the object lacks leaves its field empty.
template <class Record>
concept ISerializable =
    std::default_initializable<Record> && std::constructible_from<Record, const QJsonObject&> &&
    requires(const Record& record, const QJsonObject& json) {
        { Record::deserialize(json) } -> std::same_as<Record>;
        { record.serialize() } -> std::same_as<Serialized>;
    };

} // namespace korvessa
