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
//
// A file is one of three kinds. A regular file is locked while it is open (Lock_For_Run),
// so that two runs never write one file at the same time: Open takes the lock before it
// empties the file, and a file that another run holds is left as it is; it can be
// rewound and cut back in place. A stream (a pipe, a terminal, a device, or a name that
// leads to a descriptor the process already holds, such as /dev/stdout, whatever file
// that is) is written at its own position through that stream: never emptied, locked,
// rewound or cut back, since what has reached it cannot be taken back. The console is the
// process's standard error, written line by line and never closed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/file_faults.h"

namespace tarno {

// What Lock_For_Run found.
enum class RunLock { Taken, Held_Elsewhere, Not_Supported };

// Takes the exclusive lock of a run on the whole file open for writing as fd, without
// waiting. The lock belongs to the open file description: another open of the same file,
// in this process or another, cannot take it, and it goes when the last descriptor of
// that description is closed. Not_Supported: the file system keeps no such locks, and the
// file is written unlocked.
RunLock Lock_For_Run(int fd);

// What kind of file a TextFile writes (see above).
enum class FileKind { Regular, Stream, Console };

// When the lines of a file reach it: in blocks of the buffer's size, or each line as it
// ends, so that a file that tells how far a run got says so at every moment.
enum class Flushing { Blocks, Each_Line };

// Why a file could not be opened, or took no more: its system error number (errno) says
// more, except for a file that another run holds.
enum class FileFault { None, Held_Elsewhere, Not_Opened, Not_Written };

// Told of every line that is written to a file while it is open, with its line end, as
// its writer wrote it: also when the file takes no more lines.
class TextFile;
using LineObserver = void (*)(const TextFile& file, std::string_view line);

class TextFile {
 public:
  TextFile() = default;
  // A file whose lines are told to observer as they end.
  explicit TextFile(LineObserver observer) : observer_(observer) {}
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;
  ~TextFile();

  // Opens the file at path for writing, creating it when absent: a regular file from its
  // start, locked first and emptied only then; a stream at its own position (a name of a
  // descriptor that the process holds, descriptor_names.h, is written through a copy of
  // that descriptor). It never waits: a pipe that no program reads is refused at once.
  // False when the file cannot be opened (fault() and cause() say why, a descriptor name
  // whose descriptor is not open among the causes); a file that another run holds is
  // then neither emptied nor written. With Flushing::Each_Line every line reaches the
  // file as it ends.
  bool Open(const std::string& path, char decimal_mark, Flushing flushing = Flushing::Blocks);
  // Writes to the process's standard error, line by line (never closed by Close).
  void Attach_Stderr();
  // Ends an open line, flushes and closes, which releases the lock. False when any write
  // to the file failed.
  bool Close();
  // Closes the file without handing it what has not reached it yet, which releases the
  // lock: for a call that cannot end its files as a run does. Writes nothing and never
  // fails.
  void Abandon() noexcept;
  // Hands the ended lines to the file. False when any write to the file has failed.
  bool Flush();
  // Flushes and gives back the buffer's memory, for a file that stays open, holding its
  // lock, but takes no more lines; false when a write has failed.
  bool Flush_And_Free_Buffer();
  // Discards everything written so far and starts the file again: a regular file from its
  // beginning; a stream drops only what has not reached it yet. False when the file
  // cannot be emptied.
  bool Rewind();
  // Flushes and remembers how long the file is then; false when a write has failed.
  bool Mark();
  // Takes the file back to its length at the last Mark (or Open): what was written since,
  // in the file or still on its way, is dropped (from a stream, only what has not reached
  // it). A file whose writes failed stays failed.
  void Cut_Back_To_Mark();
  // Where the next line will start: the bytes of the lines ended since the file was opened.
  std::uint64_t Next_Line_Offset() const { return written_ + pending_; }
  // Writes the text over as many bytes of an ended line, from offset (a Next_Line_Offset
  // taken before that line): in the buffer while they have not reached the file, in the
  // file itself where they have (a regular file). False where they have reached a stream,
  // which cannot take them back, where the bytes were cut back or rewound, or where the
  // file is not writable.
  bool Overwrite(std::uint64_t offset, std::string_view text);

  bool is_open() const { return fd_ >= 0; }
  FileKind kind() const { return kind_; }
  bool write_failed() const { return fault_ == FileFault::Not_Written; }
  // Open, and no write to it has failed.
  bool writable() const { return fd_ >= 0 && fault_ == FileFault::None; }
  // The last Open found the file held by another run.
  bool held_elsewhere() const { return fault_ == FileFault::Held_Elsewhere; }
  FileFault fault() const { return fault_; }
  // The system's error number of the failed open or of the first failed write.
  int system_error() const { return system_error_; }
  // That error number with what the name led to, for the sentence that names the cause.
  FileFaultCause cause() const { return {system_error_, found_}; }
  char decimal_mark() const { return decimal_mark_; }
  const std::string& path() const { return path_; }
  // Both are open on one file (one device and inode): a run file written through the
  // console's stream, or two names of one terminal.
  bool Same_File_As(const TextFile& other) const;

  // Appends the text to the open line; a control character (which a line of the input
  // data file may hold) is written as a blank (NUL) or a visible mark, so that no line of
  // a file or the terminal holds one (core/control_characters.h).
  void Put(std::string_view text);
  // The open line, for a field to be appended to it in place (it stays open); nullptr
  // while the file is not open, when whatever is written to it is discarded.
  std::string* Line_For_Append();
  void End_Line();
  bool line_open() const { return line_open_; }
  std::size_t column() const { return line_.size(); }

 private:
  static constexpr std::size_t kBufferBytes = 64 * 1024;
  void Reset(char decimal_mark);
  // Records why the file failed (the first cause stands) and returns false.
  bool Fail(FileFault fault, int system_error, FileFound found = FileFound::Unknown);
  // Writes bytes to the file, counting what arrives; a failure marks the file failed.
  void Write_Out(const char* data, std::size_t size);

  int fd_ = -1;
  FileKind kind_ = FileKind::Regular;
  Flushing flushing_ = Flushing::Blocks;
  FileFault fault_ = FileFault::None;
  int system_error_ = 0;
  FileFound found_ = FileFound::Unknown;
  // A report or plot file of a large run is tens of megabytes: written in blocks of
  // kBufferBytes rather than of the device's block size, it takes a sixteenth of the
  // system calls. The buffer stays with the object for every file it opens, left unset
  // until written: a page of it that a small file never reaches is never touched.
  std::unique_ptr<char[]> buffer_;
  std::size_t pending_ = 0;
  // The bytes that have reached the file since it was opened or started again, which are
  // its length, and that length at the last Mark.
  std::uint64_t written_ = 0;
  std::uint64_t mark_ = 0;
  bool line_open_ = false;
  char decimal_mark_ = '.';
  std::string path_;
  std::string line_;
  LineObserver observer_ = nullptr;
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
