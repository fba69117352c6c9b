// The engine's output text files and the one way of writing lines to them.
//
// A TextFile knows whether it is open, its decimal mark, and its current line: text is
// collected until the line ends, so a line can be built by several writers (a line is
// "open" until one of them ends it). While a file is not open, everything written to it
// is discarded. Lines end with "\n"; nothing depends on the process locale.
//
// Write is one formatted write statement in the line notation of the report layouts:
// items are appended to the current line, nl() is the slash that ends a line, and the end
// of the statement ends the last line (even when it is empty) unless the statement was
// made with Advance::No, which leaves the line open for the next writer. So
//   Write(f).nl(2).a("**** Runtime Error No. 2 ****").nl(2).a("text");
// writes the lines "", "", headline, "", "text". A '\n' inside a text item acts as nl().
// t(c) moves to column c counted from where the statement started on its line.
//
// Once a write to a file has failed, its later lines are discarded too, so that the file
// holds only what was written before the failure.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <memory>

namespace tarno {

class TextFile {
 public:
  TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  // Creates or truncates the file at path. False when it cannot be opened.
  bool Open(const std::string& path, char decimal_mark);
  // Writes to the process's standard error (never closed by Close).
  void Attach_Stderr();
  // Ends an open line, flushes and closes. False when any write to the file failed.
  bool Close();
  // Hands the ended lines to the file. False when any write to the file has failed.
  bool Flush();
  // Discards everything written so far and starts the file again from its beginning.
  bool Rewind();

  bool is_open() const { return fp_ != nullptr; }
  bool write_failed() const { return failed_; }
  // Open, and no write to it has failed.
  bool writable() const { return fp_ != nullptr && !failed_; }
  char decimal_mark() const { return decimal_mark_; }
  const std::string& path() const { return path_; }

  void Put(std::string_view text);
  // The open line, for a field to be appended to it in place (it stays open); nullptr
  // while the file is not open, when whatever is written to it is discarded.
  std::string* Line_For_Append();
  void End_Line();
  bool line_open() const { return line_open_; }
  std::size_t column() const { return line_.size(); }

 private:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  void Use_Large_Buffer();

  std::FILE* fp_ = nullptr;
  bool owns_ = false;
  // The stream's buffer, left unset until written: a page of it that a small file never
  // reaches is never touched.
  std::unique_ptr<char[]> buffer_;
  bool failed_ = false;
  bool line_open_ = false;
  char decimal_mark_ = '.';
  std::string path_;
  std::string line_;
};

enum class Advance { Yes, No };

class Write {
 public:
  explicit Write(TextFile& file, Advance advance = Advance::Yes);
  Write(const Write&) = delete;
  Write& operator=(const Write&) = delete;
  ~Write();

  Write& nl(int count = 1);
  Write& a(std::string_view text);
  Write& a(std::string_view text, int w);
  Write& x(int n);
  Write& t(int column);
  Write& i(long long v, int w = 0);
  Write& f(double v, int w, int d);
  Write& es(double v, int w, int d);
  Write& e(double v, int w, int d);

 private:
  TextFile& file_;
  Advance advance_;
  std::size_t start_column_;
};

}  // namespace tarno
