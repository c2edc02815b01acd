#pragma once

#include "engine/Json.h"

#include <string>
#include <tuple>
#include <type_traits>

// A saved type declares its JSON fields once, as a table of (key, member, conversion), and
// WriteFields and ReadFields below do the rest, in the table's key order:
//
//     constexpr auto TransformFields = std::tuple{
//         Field("pos", &Transform::position), Field("size", &Transform::size),
//         Angle("rotation", &Transform::rotation)};
//     QUILLANE_JSON_FROM_FIELDS(Transform, TransformFields)
//
// which defines the to_json and from_json the JSON library looks for. A type that checks or
// derives more on read writes those two itself, around WriteFields and ReadFields.
//
// On read a missing key keeps the value the record already holds (for a fresh record, its
// default); a present key is read into that value, so a nested record keeps what its own
// JSON leaves out. A key of the wrong JSON type, and a record that is not an object, raise
// the JSON library's type error; a number an integer member cannot hold, its out_of_range.

// A nested record of the wrong JSON kind is broken data: raise the JSON library's own type
// error, as a wrongly typed number or string would.
inline void RequireObject(const Json& j)
{
    if (!j.is_object())
        throw Json::type_error::create(302, "type must be object, but is " + std::string(j.type_name()), &j);
}

inline void RequireArray(const Json& j)
{
    if (!j.is_array())
        throw Json::type_error::create(302, "type must be array, but is " + std::string(j.type_name()), &j);
}

// A member with a JSON conversion of its own.
template <typename Owner, typename Member>
struct PlainField
{
    const char* key;
    Member Owner::*member;

    void Write(Json& j, const Owner& owner) const
    {
        if constexpr (std::is_same_v<Member, float>)
            j[key] = FloatJson(owner.*member);
        else
            j[key] = owner.*member;
    }
    void Read(const Json& j, Owner& owner) const
    {
        if (const auto it = j.find(key); it == j.end())
            return;
        else if constexpr (std::is_integral_v<Member> || std::is_same_v<Member, float>)
            owner.*member = GetChecked<Member>(*it);
        else
            it->get_to(owner.*member);
    }
};

// An angle: radians in memory, degrees in the file; a null reads as 0.
template <typename Owner>
struct AngleField
{
    const char* key;
    float Owner::*member;

    void Write(Json& j, const Owner& owner) const { j[key] = AngleToJson(owner.*member); }
    void Read(const Json& j, Owner& owner) const { ReadAngleIfPresent(j, key, owner.*member); }
};

// A field with conversions of its own: write(owner) gives the value; read(value, owner)
// takes the value when the key is present.
template <typename Owner, typename Writer, typename Reader>
struct CustomField
{
    const char* key;
    Writer write;
    Reader read;

    void Write(Json& j, const Owner& owner) const { j[key] = write(owner); }
    void Read(const Json& j, Owner& owner) const
    {
        if (const auto it = j.find(key); it != j.end())
            read(*it, owner);
    }
};

template <typename Owner, typename Member>
constexpr PlainField<Owner, Member> Field(const char* key, Member Owner::*member)
{
    return {key, member};
}

template <typename Owner>
constexpr AngleField<Owner> Angle(const char* key, float Owner::*member)
{
    return {key, member};
}

template <typename Owner, typename Writer, typename Reader>
constexpr CustomField<Owner, Writer, Reader> Custom(const char* key, Writer write, Reader read)
{
    return {key, write, read};
}

// The record's JSON object, its keys in table order.
template <typename T, typename Fields>
void WriteFields(Json& j, const T& value, const Fields& fields)
{
    j = Json::object();
    std::apply([&](const auto&... field) { (field.Write(j, value), ...); }, fields);
}

// Reads the keys of the table that are present. A type without saved fields ignores its
// value, whatever it is.
template <typename T, typename Fields>
void ReadFields(const Json& j, T& value, const Fields& fields)
{
    if constexpr (std::tuple_size_v < Fields >> 0)
    {
        RequireObject(j);
        std::apply([&](const auto&... field) { (field.Read(j, value), ...); }, fields);
    }
}

// The JSON library's to_json and from_json of Type: its field table, nothing more.
#define QUILLANE_JSON_FROM_FIELDS(Type, fields)                                                                        \
    void to_json(Json& j, const Type& value)                                                                           \
    {                                                                                                                  \
        WriteFields(j, value, fields);                                                                                 \
    }                                                                                                                  \
    void from_json(const Json& j, Type& value)                                                                         \
    {                                                                                                                  \
        ReadFields(j, value, fields);                                                                                  \
    }
