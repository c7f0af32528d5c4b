#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/scene/template.h"

// Most tables are lists of rows with one row to a kind, written as a map from the kind's name to the rest of the row.
namespace Rows {

// The first row of that kind, or null.
template <class Row, class Kind>
const Row* Find(const std::vector<Row>& rows, Kind Row::*key, Kind kind) {
    const auto found = std::ranges::find(rows, kind, key);
    return found == rows.end() ? nullptr : &*found;
}

template <class Row>
const Row& OrEmpty(const Row* row) {
    static const Row EMPTY{};
    return row ? *row : EMPTY;
}

template <class Row, class Kind>
const Row& Get(const std::vector<Row>& rows, Kind Row::*key, Kind kind) {
    if (const Row* row = Find(rows, key, kind)) return *row;
    throw std::out_of_range("the table has no row for " + std::string(EnumName(kind)));
}

// Reads each entry into a row, or into `value` alone for rows that hold nothing else.
template <class Row, class Kind, class... Value>
std::vector<Row> Read(const DataNode& map, Kind Row::*key, Value Row::*... value) {
    if (!map.IsMap()) map.Expected("a map from kinds to their values");
    std::vector<Row> rows;
    for (const DataNode& entry : map.items) {
        const DataNode name{DataNode::Kind::Scalar, map.key, entry.key, {}, {}, entry.file, entry.line};
        Row& row = rows.emplace_back();
        row.*key = ReadAs<Kind>(name);
        ReadField(entry, (row.*....*value), nullptr);
    }
    return rows;
}

// The field as written; refuses a map without it.
const DataNode& Required(Fields& fields, std::string_view name);
[[noreturn]] void FailMissing(const DataNode& map, std::string_view kind);

// Unlike a component, a table has no use for ~ in place of a template.
Template<Object> ReadTemplate(const DataNode& name);

// Reads a field that must have a row for every kind.
template <class Row, class Kind, class... Value>
std::vector<Row> ReadAll(Fields& fields, std::string_view name, Kind Row::*key, Value Row::*... value) {
    const DataNode& map = Required(fields, name);
    std::vector<Row> rows = Read(map, key, value...);
    for (const Kind kind : EnumValues<Kind>()) {
        if (!Find(rows, key, kind)) FailMissing(map, EnumName(kind));
    }
    return rows;
}

template <class T>
void ReadAtLeastOne(Fields& fields, std::string_view name, std::vector<T>& list) {
    fields.Required(name, list);
    fields.Check(!list.empty(), name, "at least one entry");
}

template <class Number>
void ReadPositive(Fields& fields, std::string_view name, Number& value) {
    fields.Required(name, value);
    fields.Check(value > 0, name, "a number above 0");
}

template <class T>
bool IsAscending(const std::vector<T>& values) {
    return std::ranges::adjacent_find(values, std::greater_equal()) == values.end();
}

}  // namespace Rows
