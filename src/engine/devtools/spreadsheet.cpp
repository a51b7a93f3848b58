/*
 * Reads the first sheet of an .xlsx workbook, which is a zip archive of XML parts, into rows of
 * text. The workbook part names the sheet, a table of links gives the path of its cells, and the
 * shared strings are loaded before the cells because cells refer to them by index. A part that is
 * absent reads as an empty document, so it leaves texts or rows out instead of failing. There is
 * no result when the archive does not open or lists no sheet.
 */
#include "engine/devtools/spreadsheet.h"

#include <zip.h>

#include <pugixml.hpp>

namespace carbox::devtools {
namespace {

constexpr size_t kMaxColumns = 16384;  ///< the format's own limit

/// An empty document when the archive has no such part.
pugi::xml_document ReadPart(zip_t& archive, const std::string& name) {
  std::string text;
  if (const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{zip_fopen(&archive, name.c_str(), 0), zip_fclose}) {
    char buffer[4096];
    for (zip_int64_t count; (count = zip_fread(file.get(), buffer, sizeof buffer)) > 0;) text.append(buffer, count);
  }
  pugi::xml_document document;
  // By default pugixml drops text that is only white space; the extra flag keeps it where it is an
  // element's sole content.
  document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  return document;
}

/// Text with mixed styles comes in runs.
std::string RichText(pugi::xml_node item) {
  // Plain text sits directly in `t`, styled text in the `t` of each `r`; whichever is absent adds
  // nothing.
  std::string text = item.child_value("t");
  for (const pugi::xml_node run : item.children("r")) text += run.child_value("t");
  return text;
}

/// "C7" is column 2; none for a cell without a reference, which follows the one before it.
std::optional<size_t> ColumnOf(std::string_view reference) {
  size_t number = 0;
  for (const char letter : reference) {
    if (letter < 'A' || letter > 'Z' || number > kMaxColumns) break;
    // Letters are digits from 1 to 26, without a zero: "AB12" gives 1, then 1 * 26 + 2 = 28, so
    // column 27. The limit tested above stops a long run of letters before it can overflow.
    number = number * 26 + (letter - 'A' + 1);
  }
  return number > 0 && number <= kMaxColumns ? std::optional(number - 1) : std::nullopt;
}

std::string CellText(pugi::xml_node cell, const std::vector<std::string>& sharedStrings) {
  const std::string_view type = cell.attribute("t").value();
  if (type == "inlineStr") return RichText(cell.child("is"));
  if (type == "b") return cell.child("v").text().as_bool() ? "True" : "False";
  // Numbers and formula results are returned as stored, without the cell's number format; for type
  // "s" the value is an index into the shared strings.
  if (type != "s") return cell.child_value("v");
  const size_t index = cell.child("v").text().as_uint();
  return index < sharedStrings.size() ? sharedStrings[index] : "";
}

std::string SheetPath(zip_t& archive, pugi::xml_node sheet) {
  const pugi::xml_document links = ReadPart(archive, "xl/_rels/workbook.xml.rels");
  const std::string target = links.document_element()
                                 .find_child_by_attribute("Id", sheet.attribute("r:id").value())
                                 .attribute("Target")
                                 .value();
  // A target is relative to xl/ unless it starts with a slash, which goes because names in the
  // archive have none.
  return target.starts_with('/') ? target.substr(1) : "xl/" + target;
}

}  // namespace

std::optional<Sheet> ReadFirstSheet(const std::string& path) {
  // zip_discard closes without writing anything back, and unique_ptr does not call it for a null
  // archive.
  const std::unique_ptr<zip_t, void (*)(zip_t*)> archive{zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard};
  if (!archive) return {};
  const pugi::xml_document workbook = ReadPart(*archive, "xl/workbook.xml");
  const pugi::xml_node first = workbook.document_element().child("sheets").child("sheet");
  if (!first) return {};

  std::vector<std::string> sharedStrings;
  const pugi::xml_document strings = ReadPart(*archive, "xl/sharedStrings.xml");
  for (const pugi::xml_node item : strings.document_element().children("si")) sharedStrings.push_back(RichText(item));

  Sheet sheet{first.attribute("name").value()};
  const pugi::xml_document cells = ReadPart(*archive, SheetPath(*archive, first));
  for (const pugi::xml_node line : cells.document_element().child("sheetData").children("row")) {
    std::vector<std::string>& row = sheet.rows.emplace_back();
    for (const pugi::xml_node cell : line.children("c")) {
      // Files may leave empty cells out, so the reference decides the place: A1 followed by D1
      // leaves columns 1 and 2 blank.
      const size_t column = ColumnOf(cell.attribute("r").value()).value_or(row.size());
      // Only ever grows the row, so a cell that comes out of order does not cut off those already
      // read.
      row.resize(std::max(row.size(), column + 1));
      row[column] = CellText(cell, sharedStrings);
    }
  }
  return sheet;
}

}  // namespace carbox::devtools
