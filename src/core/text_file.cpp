#include "core/text_file.h"

#include "core/fortran_format.h"

namespace tarno {

TextFile::~TextFile() { Close(); }

bool TextFile::Open(const std::string& path, char decimal_mark) {
  Close();
  failed_ = false;
  line_.clear();
  line_open_ = false;
  decimal_mark_ = decimal_mark;
  path_ = path;
  fp_ = std::fopen(path.c_str(), "wb");
  owns_ = fp_ != nullptr;
  if (owns_) Use_Large_Buffer();
  return fp_ != nullptr;
}

void TextFile::Use_Large_Buffer() {
  // A report or plot file of a large run is tens of megabytes: written in blocks of
  // kBufferBytes rather than of the device's block size, it takes a sixteenth of the
  // system calls. The buffer stays with the object for every file it opens.
  if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferBytes);
  std::setvbuf(fp_, buffer_.get(), _IOFBF, kBufferBytes);
}

void TextFile::Attach_Stderr() {
  Close();
  fp_ = stderr;
  owns_ = false;
  failed_ = false;
  decimal_mark_ = '.';
  path_.clear();
}

bool TextFile::Close() {
  if (fp_ == nullptr) return !failed_;
  if (line_open_) End_Line();
  Flush();
  if (owns_ && std::fclose(fp_) != 0) failed_ = true;
  fp_ = nullptr;
  owns_ = false;
  return !failed_;
}

bool TextFile::Flush() {
  if (fp_ != nullptr && std::fflush(fp_) != 0) failed_ = true;
  return !failed_;
}

bool TextFile::Rewind() {
  if (fp_ == nullptr || !owns_) return false;
  line_.clear();
  line_open_ = false;
  std::FILE* reopened = std::freopen(path_.c_str(), "wb", fp_);
  if (reopened == nullptr) {
    fp_ = nullptr;
    owns_ = false;
    failed_ = true;
    return false;
  }
  fp_ = reopened;
  Use_Large_Buffer();
  return true;
}

void TextFile::Put(std::string_view text) {
  if (fp_ == nullptr) return;
  line_.append(text);
  line_open_ = true;
}

std::string* TextFile::Line_For_Append() {
  if (fp_ == nullptr) return nullptr;
  line_open_ = true;
  return &line_;
}

void TextFile::End_Line() {
  if (fp_ == nullptr) return;
  line_ += '\n';
  if (!failed_ && std::fwrite(line_.data(), 1, line_.size(), fp_) != line_.size()) failed_ = true;
  line_.clear();
  line_open_ = false;
}

Write::Write(TextFile& file, Advance advance)
    : file_(file), advance_(advance), start_column_(file.column()) {}

Write::~Write() {
  if (advance_ == Advance::Yes) file_.End_Line();
}

Write& Write::nl(int count) {
  for (int k = 0; k < count; ++k) file_.End_Line();
  start_column_ = 0;
  return *this;
}

Write& Write::a(std::string_view text) {
  for (;;) {
    const auto cut = text.find('\n');
    if (cut == std::string_view::npos) break;
    file_.Put(text.substr(0, cut));
    nl();
    text.remove_prefix(cut + 1);
  }
  if (!text.empty()) file_.Put(text);
  return *this;
}

Write& Write::a(std::string_view text, int w) {
  file_.Put(field::A(text, w));
  return *this;
}

Write& Write::x(int n) {
  if (n > 0)
    if (std::string* line = file_.Line_For_Append()) line->append(static_cast<std::size_t>(n), ' ');
  return *this;
}

Write& Write::t(int column) {
  const std::size_t target = start_column_ + static_cast<std::size_t>(column > 1 ? column - 1 : 0);
  if (file_.column() < target)
    if (std::string* line = file_.Line_For_Append()) line->append(target - line->size(), ' ');
  return *this;
}

Write& Write::i(long long v, int w) {
  if (std::string* line = file_.Line_For_Append()) field::Append_I(*line, v, w);
  return *this;
}

Write& Write::f(double v, int w, int d) {
  if (std::string* line = file_.Line_For_Append()) field::Append_F(*line, v, w, d, file_.decimal_mark());
  return *this;
}

Write& Write::es(double v, int w, int d) {
  if (std::string* line = file_.Line_For_Append()) field::Append_ES(*line, v, w, d, file_.decimal_mark());
  return *this;
}

Write& Write::e(double v, int w, int d) {
  if (std::string* line = file_.Line_For_Append()) field::Append_E(*line, v, w, d, file_.decimal_mark());
  return *this;
}

}  // namespace tarno
