#pragma once

#include "platform/sheet/cell.h"
#include "platform/sheet/output_file.h"

#include <QTemporaryDir>
#include <string>

struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace sheet {

struct Style {
    enum class Border { none, thin, medium };

    bool bold = false;
    int size = 11;
    std::optional<int> colour; ///< 0xRRGGBB
    std::optional<int> fill;
    Border border = Border::none; ///< a cell with a border has its content halfway up
    bool centred = false;
    bool shrinks = false; ///< to fit the column
    QString format;
};

/// libxlsxwriter in its constant-memory mode: a row leaves memory when a later one is begun, so cells
/// must be written from the top down. Rows and columns count from 0.
class XlsxFile {
public:
    static constexpr int rows_per_sheet = 1'048'576;
    using Format = lxw_format*;

    explicit XlsxFile(const QString& path);
    ~XlsxFile();

    Format format(const Style& style);

    void add_sheet();
    void set_column(int column, int width, Format format);
    void write(int row, int column, const QString& text, Format format);
    void write(int row, int column, Number number, Format format);
    /// Joins the cells and writes none of them. No later row may have been begun.
    void merge(int first_row, int first_column, int last_row, int last_column);

    void commit(const Progress& progress);

private:
    void check(int error) const;
    void end_sheet();

    OutputFile output_;
    QTemporaryDir scratch_;
    std::string numeric_locale_;
    lxw_workbook* book_ = nullptr;
    lxw_worksheet* sheet_ = nullptr;
    std::size_t sheets_ = 0;
    qint64 spooled_ = 0; ///< bytes of the ended sheets
};

} // namespace sheet
