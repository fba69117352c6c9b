#include "core/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifndef F_OFD_SETLK
#include <sys/file.h>
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/control_characters.h"
#include "core/descriptor_names.h"
#include "core/fortran_format.h"
#include "core/write_all.h"

namespace tarno {

RunLock Lock_For_Run(int fd) {
  // An open file description lock (a whole-file write lock) where the system has them: it
  // shares the lock space of the record locks other programs take, so it stops them too.
  // A record lock owned by the process instead would neither stop a second open in the
  // same process (an embedding host's own) nor survive the closing of any other
  // descriptor of the file there. Elsewhere the whole-file lock of flock, which also
  // belongs to the open file description.
#ifdef F_OFD_SETLK
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = 0;
  lock.l_len = 0;
  if (::fcntl(fd, F_OFD_SETLK, &lock) == 0) return RunLock::Taken;
#else
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return RunLock::Taken;
#endif
  return errno == EAGAIN || errno == EACCES || errno == EWOULDBLOCK ? RunLock::Held_Elsewhere
                                                                    : RunLock::Not_Supported;
}

TextFile::~TextFile() { Close(); }

void TextFile::Reset(char decimal_mark) {
  Close();
  kind_ = FileKind::Regular;
  flushing_ = Flushing::Blocks;
  fault_ = FileFault::None;
  system_error_ = 0;
  found_ = FileFound::Unknown;
  pending_ = 0;
  written_ = 0;
  mark_ = 0;
  line_.clear();
  line_open_ = false;
  decimal_mark_ = decimal_mark;
}

bool TextFile::Fail(FileFault fault, int system_error, FileFound found) {
  if (fault_ == FileFault::None) {
    fault_ = fault;
    system_error_ = system_error;
    found_ = found;
  }
  return false;
}

bool TextFile::Open(const std::string& path, char decimal_mark, Flushing flushing) {
  Reset(decimal_mark);
  path_ = path;
  flushing_ = flushing;
  const NamedDescriptor named = Descriptor_Named(path.c_str());
  if (named.state == DescriptorState::Not_Open) return Fail(FileFault::Not_Opened, EBADF, FileFound::Closed_Descriptor);
  if (named.state == DescriptorState::Held) {
    const int held = named.fd;
    // Written through a descriptor of its own on the same open file, so that the
    // caller's descriptor stays open when this one is closed and both share a position.
    const int fd = ::fcntl(held, F_DUPFD_CLOEXEC, 3);
    if (fd < 0) return Fail(FileFault::Not_Opened, errno);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || (flags & O_ACCMODE) == O_RDONLY) {
      ::close(fd);
      return Fail(FileFault::Not_Opened, EBADF);
    }
    fd_ = fd;
    kind_ = FileKind::Stream;
    return true;
  }
  // Opened without emptying it: a file that another run is writing must stay whole. The
  // open does not wait: a pipe that no program reads is refused at once (ENXIO) instead
  // of waiting for a reader; once open, writes wait as they ordinarily do.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (fd < 0) {
    // One error number may stand for several causes (a pipe without a reader, a socket
    // or a device that is not there): what the name leads to tells them apart.
    const int error = errno;
    return Fail(FileFault::Not_Opened, error, Found_At(path.c_str(), error));
  }
  const int flags = ::fcntl(fd, F_GETFL);
  struct stat st {};
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 || ::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    return Fail(FileFault::Not_Opened, error);
  }
  // Only a regular file is locked and emptied: a device such as /dev/null, a terminal or
  // a pipe has no contents to lose and may serve several runs at once.
  if (S_ISREG(st.st_mode)) {
    if (Lock_For_Run(fd) == RunLock::Held_Elsewhere) {
      ::close(fd);
      return Fail(FileFault::Held_Elsewhere, EAGAIN);
    }
    if (::ftruncate(fd, 0) != 0) {
      const int error = errno;
      ::close(fd);
      return Fail(FileFault::Not_Opened, error);
    }
  }
  fd_ = fd;
  kind_ = S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Stream;
  return true;
}

void TextFile::Attach_Stderr() {
  Reset('.');
  path_.clear();
  fd_ = STDERR_FILENO;
  kind_ = FileKind::Console;
}

bool TextFile::Close() {
  if (fd_ < 0) return fault_ == FileFault::None;
  if (line_open_) End_Line();
  Flush();
  // The descriptor is gone after a close that was interrupted, as after any other.
  if (kind_ != FileKind::Console && ::close(fd_) != 0 && errno != EINTR) Fail(FileFault::Not_Written, errno);
  fd_ = -1;
  return fault_ == FileFault::None;
}

void TextFile::Abandon() noexcept {
  pending_ = 0;
  line_.clear();
  line_open_ = false;
  if (fd_ >= 0 && kind_ != FileKind::Console) ::close(fd_);
  fd_ = -1;
}

void TextFile::Write_Out(const char* data, std::size_t size) {
  if (fault_ != FileFault::None) return;
  const std::size_t arrived = Write_All(fd_, data, size);
  written_ += arrived;
  if (arrived < size) Fail(FileFault::Not_Written, errno);
}

bool TextFile::Same_File_As(const TextFile& other) const {
  struct stat a {}, b {};
  return fd_ >= 0 && other.fd_ >= 0 && ::fstat(fd_, &a) == 0 && ::fstat(other.fd_, &b) == 0 && a.st_dev == b.st_dev &&
         a.st_ino == b.st_ino;
}

bool TextFile::Flush() {
  if (fd_ >= 0 && pending_ > 0) Write_Out(buffer_.get(), pending_);
  pending_ = 0;
  return fault_ == FileFault::None;
}

bool TextFile::Flush_And_Free_Buffer() {
  const bool ok = Flush();
  buffer_.reset();
  return ok;
}

bool TextFile::Rewind() {
  if (fd_ < 0 || kind_ == FileKind::Console) return false;
  line_.clear();
  line_open_ = false;
  pending_ = 0;
  if (kind_ == FileKind::Stream) {
    // What reached the stream stays there; what had not is dropped, as a regular file
    // drops everything.
    mark_ = written_;
    return fault_ == FileFault::None;
  }
  written_ = 0;
  mark_ = 0;
  if (::ftruncate(fd_, 0) != 0 || ::lseek(fd_, 0, SEEK_SET) != 0) Fail(FileFault::Not_Written, errno);
  return fault_ == FileFault::None;
}

bool TextFile::Mark() {
  const bool ok = Flush();
  mark_ = written_;
  return ok;
}

void TextFile::Cut_Back_To_Mark() {
  line_.clear();
  line_open_ = false;
  pending_ = 0;
  if (fd_ < 0 || kind_ != FileKind::Regular || written_ == mark_) return;
  const auto length = static_cast<off_t>(mark_);
  if (::ftruncate(fd_, length) != 0 || ::lseek(fd_, length, SEEK_SET) != length) Fail(FileFault::Not_Written, errno);
  written_ = mark_;
}

bool TextFile::Overwrite(std::uint64_t offset, std::string_view text) {
  if (!writable() || offset + text.size() > written_ + pending_) return false;
  // A regular file holds what reached it since the last rewind from its first byte on; a
  // stream's count runs on from its opening, and what reached it stays as it was.
  std::size_t done = 0;
  if (offset < written_) {
    if (kind_ != FileKind::Regular) return false;
    const std::size_t on_file = static_cast<std::size_t>(std::min<std::uint64_t>(written_ - offset, text.size()));
    for (std::size_t at = 0; at < on_file;) {
      const ssize_t n = ::pwrite(fd_, text.data() + at, on_file - at, static_cast<off_t>(offset + at));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Fail(FileFault::Not_Written, errno);
      at += static_cast<std::size_t>(n);
    }
    done = on_file;
  }
  if (done < text.size())
    std::memcpy(buffer_.get() + (offset + done - written_), text.data() + done, text.size() - done);
  return true;
}

void TextFile::Put(std::string_view text) {
  if (fd_ < 0) return;
  const std::size_t from = line_.size();
  line_.append(text);
  // A text from the input data file may hold control characters, which no line takes.
  Show_Control_Characters(line_, from);
  line_open_ = true;
}

std::string* TextFile::Line_For_Append() {
  if (fd_ < 0) return nullptr;
  line_open_ = true;
  return &line_;
}

void TextFile::End_Line() {
  if (fd_ < 0) return;
  line_ += '\n';
  if (observer_ != nullptr) observer_(*this, line_);
  if (fault_ == FileFault::None) {
    if (kind_ == FileKind::Console || flushing_ == Flushing::Each_Line || line_.size() > kBufferBytes) {
      Flush();
      Write_Out(line_.data(), line_.size());
    } else {
      if (pending_ + line_.size() > kBufferBytes) Flush();
      if (!buffer_) buffer_ = std::make_unique_for_overwrite<char[]>(kBufferBytes);
      std::memcpy(buffer_.get() + pending_, line_.data(), line_.size());
      pending_ += line_.size();
    }
  }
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
