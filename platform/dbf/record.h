#pragma once

#include "platform/dbf/binding.h"

namespace dbf {

/// A row together with its place in the table, which is what an update needs.
template <class R>
struct Stored : R {
    RecordNumber record = 0;
};

/// A record during a scan: it decodes only what it is asked for, and lasts only for the visit.
template <class Row>
class Record {
public:
    Record(const Binding& binding, const char* bytes, RecordNumber number)
        : binding_(binding), bytes_(bytes), number_(number) {}

    RecordNumber number() const { return number_; }

    template <auto Member>
    requires FieldOf<Member, Row> TypeOf<Member> get()
    const {
        using T = TypeOf<Member>;
        const Column& column = binding_.column(position_of<Member>);
        if constexpr (kind_of<T> == Kind::text)
            return column.read_text(bytes_);
        else if constexpr (kind_of<T> == Kind::date)
            return column.read_date(bytes_);
        else if constexpr (kind_of<T> == Kind::logical)
            return column.read_logical(bytes_);
        else if constexpr (std::is_same_v<T, Whole>)
            return column.read_number(bytes_, 0);
        else
            return T::from_units(column.read_number(bytes_, T::decimals));
    }

    /// A text field in Windows-1252 without its outer blanks, at no allocation.
    template <QString Row::*Member>
    std::string_view key() const {
        return binding_.key(position_of<Member>, bytes_);
    }

    /// The same with its leading blanks, as it is shown and ordered.
    template <QString Row::*Member>
    std::string_view bytes() const {
        return binding_.bytes(position_of<Member>, bytes_);
    }

    Stored<Row> row() const {
        Stored<Row> stored;
        binding_.load(bytes_, static_cast<Row*>(&stored));
        stored.record = number_;
        return stored;
    }

protected:
    const Binding& binding() const { return binding_; }

private:
    const Binding& binding_;
    const char* bytes_;
    RecordNumber number_;
};

/// A record that may be changed, during a rewrite.
template <class Row>
class EditedRecord : public Record<Row> {
public:
    EditedRecord(const Binding& binding, char* bytes, RecordNumber number)
        : Record<Row>(binding, bytes, number), edited_(bytes) {}

    template <auto... Members>
    requires(FieldOf<Members, Row>&&...) void set(const TypeOf<Members>&... values) {
        (this->binding().amend_field(position_of<Members>, &values, edited_), ...);
    }

private:
    char* edited_;
};

/// Calls a visitor that answers with a bool or with nothing; nothing counts as true.
template <class Visit, class Argument>
bool answer_of(Visit& visit, Argument& argument) {
    if constexpr (std::is_void_v<decltype(visit(argument))>) {
        visit(argument);
        return true;
    } else {
        return visit(argument);
    }
}

} // namespace dbf
