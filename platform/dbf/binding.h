#pragma once

#include "platform/dbf/column.h"

namespace dbf {

class Structure;

/// Joins a row's fields to the columns of one file, by name. Rows and values are passed by address; the
/// schema says what stands there.
class Binding {
public:
    /// Throws when the file lacks a field or holds it as another kind. `structure` must outlive this.
    Binding(const Schema& schema, const Structure& structure);

    const Column& column(int position) const { return *columns_[position]; }
    /// Both stay valid until the same field of another record is asked for.
    std::string_view bytes(int position, const char* record) const {
        return column(position).read_bytes(record, scratch_[position]);
    }
    std::string_view key(int position, const char* record) const {
        return column(position).read_key(record, scratch_[position]);
    }

    void load(const char* record, void* row) const;
    void store(const void* row, char* record) const;
    void store_field(int position, const void* value, char* record) const;
    /// As store, but a field that already reads as its value keeps its bytes.
    void amend(const void* row, char* record) const;
    void amend_field(int position, const void* value, char* record) const;

private:
    bool holds(int position, const void* value, const char* record) const;

    const std::vector<FieldSpec>& fields_;
    std::vector<const Column*> columns_;
    mutable std::vector<std::string> scratch_;
};

} // namespace dbf
