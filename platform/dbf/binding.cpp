/*
 * Moves a record's fields between the bytes of a file and a row in memory. The constructor pairs
 * each schema field with its column once, and the other methods then work by position alone.
 * Amending first compares the value with what the record reads as, and falls back on storing when
 * they differ.
 */
#include "platform/dbf/binding.h"

#include "base/text.h"
#include "platform/dbf/bytes.h"
#include "platform/dbf/structure.h"

namespace dbf {
namespace {

// Nothing checks the type here: the caller picks T by the field's kind, and the address must hold
// just that type.
template <class T>
const T& as(const void* value) {
    return *static_cast<const T*>(value);
}

/// Whole and every Decimal are one 64-bit integer.
std::int64_t units_at(const void* value) {
    return get_little<std::int64_t>(static_cast<const char*>(value));
}

} // namespace

// The schema must outlive this as well, since fields_ refers to its list. Columns are pushed in
// the order of the fields, so one position serves fields_, columns_ and scratch_.
Binding::Binding(const Schema& schema, const Structure& structure)
    : fields_(schema.fields), scratch_(schema.fields.size()) {
    for (const FieldSpec& field : fields_) {
        const Column* column = structure.column(field.name);
        if (!column || column->kind() != field.kind) throw unusable_field(structure.table(), field.name);
        columns_.push_back(column);
    }
}

void Binding::load(const char* record, void* row) const {
    for (std::size_t position = 0; position < fields_.size(); ++position) {
        const FieldSpec& field = fields_[position];
        const Column& column = *columns_[position];
        // The row must be a constructed object, as text and dates are assigned to members that
        // already exist.
        char* const member = static_cast<char*>(row) + field.place;
        switch (field.kind) {
        case Kind::text: *reinterpret_cast<QString*>(member) = column.read_text(record); break;
        case Kind::number: put_little(member, column.read_number(record, field.decimals)); break;
        case Kind::date: *reinterpret_cast<Date*>(member) = column.read_date(record); break;
        default: put_little(member, column.read_logical(record));
        }
    }
}

void Binding::store(const void* row, char* record) const {
    for (int position = 0; position < std::ssize(fields_); ++position)
        store_field(position, static_cast<const char*>(row) + fields_[position].place, record);
}

void Binding::store_field(int position, const void* value, char* record) const {
    const Column& column = *columns_[position];
    switch (fields_[position].kind) {
    case Kind::text: return column.write_bytes(record, encode_1252(as<QString>(value)));
    case Kind::number: return column.write_number(record, {units_at(value), fields_[position].decimals});
    case Kind::date: return column.write_date(record, as<Date>(value));
    default: return column.write_logical(record, as<bool>(value));
    }
}

void Binding::amend(const void* row, char* record) const {
    for (int position = 0; position < std::ssize(fields_); ++position)
        amend_field(position, static_cast<const char*>(row) + fields_[position].place, record);
}

void Binding::amend_field(int position, const void* value, char* record) const {
    if (!holds(position, value, record)) store_field(position, value, record);
}

// Compares decoded values, not bytes. A number is compared in units of the field's decimals: with
// 2 decimals, 12.50 in the record matches 1250.
bool Binding::holds(int position, const void* value, const char* record) const {
    const Column& column = *columns_[position];
    switch (fields_[position].kind) {
    case Kind::text: return column.read_text(record) == as<QString>(value);
    case Kind::number: return column.read_number(record, fields_[position].decimals) == units_at(value);
    case Kind::date: return column.read_date(record) == as<Date>(value);
    default: return column.read_logical(record) == as<bool>(value);
    }
}

} // namespace dbf
