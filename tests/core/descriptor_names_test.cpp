// The names that lead to a descriptor of the process, followed as the system follows
// them: every spelling that the system opens as the descriptor names it, and every one
// that the system refuses names none.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/descriptor_names.h"
#include "support/run_harness.h"

namespace tarno {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

// A descriptor of this process on a file of the directory, closed at the end: above the
// standard ones, which a runner started without them would hand out first.
class OwnDescriptor {
 public:
  explicit OwnDescriptor(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    fd_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 3);
    ::close(fd);
  }
  ~OwnDescriptor() { ::close(fd_); }
  OwnDescriptor(const OwnDescriptor&) = delete;
  OwnDescriptor& operator=(const OwnDescriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

// A descriptor number that no descriptor of the process has.
int Closed_Descriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ::close(fd);
  return fd;
}

TEST(DescriptorNames, EveryNameOfAnOpenDescriptorLeadsToIt) {
  TempDir dir;
  const OwnDescriptor own(dir / "own.txt");
  ASSERT_GE(own.fd(), 3);
  const std::string n = std::to_string(own.fd());
  const std::string pid = std::to_string(::getpid());
  fs::create_symlink("/dev/fd/" + n, dir / "absolute-link");
  fs::create_symlink("../../../../../../../../../../../../../../proc/self/fd/" + n, dir / "relative-link");
  fs::create_symlink("/proc/self/fd", dir / "fd-directory");
  struct Case {
    std::string name;
    int fd;
  };
  const Case cases[] = {
      {"/dev/stdout", 1},
      {"/dev/stderr", 2},
      {"/dev/fd/" + n, own.fd()},
      {"/proc/self/fd/" + n, own.fd()},
      {"/proc/" + pid + "/fd/" + n, own.fd()},
      {"/proc/thread-self/fd/" + n, own.fd()},
      {"//dev/./fd//" + n, own.fd()},
      {"/dev/../dev/fd/" + n, own.fd()},
      {(dir / "absolute-link").string(), own.fd()},
      {(dir / "relative-link").string(), own.fd()},
      {(dir / "fd-directory" / n).string(), own.fd()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NamedDescriptor named = Descriptor_Named(c.name.c_str());
    EXPECT_EQ(named.state, DescriptorState::Held);
    EXPECT_EQ(named.fd, c.fd);
    EXPECT_EQ(Held_Descriptor(c.name.c_str()), c.fd);
  }
  // /dev/stdin too, whatever the test runner left on descriptor 0.
  if (::fcntl(0, F_GETFD) != -1) {
    EXPECT_EQ(Held_Descriptor("/dev/stdin"), 0);
  }
}

// A name that the system refuses, or that leads through the descriptor directory to
// something else, is a path: opening it gives the system's own answer.
TEST(DescriptorNames, NamesThatTheSystemRefusesOrResolvesElsewhereNameNoDescriptor) {
  TempDir dir;
  const OwnDescriptor own(dir / "own.txt");
  const std::string n = std::to_string(own.fd());
  const int directory = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(directory, 0);
  test::Write_File(dir / "inside.txt", "x");
  struct Case {
    std::string name;
    bool system_refuses;  // opening the name for writing fails
  };
  const Case cases[] = {
      {"/dev/stdout/", true},
      {"/proc/self/fd/01", true},
      {"/dev/fd/0" + n, true},
      {"/dev/fd/" + n + "/", true},
      {"/dev/fd/" + n + "/.", true},
      {"/dev/fd/+" + n, true},
      {"/dev/fd/" + n + "x", true},
      {"/dev/fd/", true},
      {"/dev/null", false},
      {(dir / "own.txt").string(), false},
      // Through a directory's descriptor to a file in that directory.
      {"/proc/self/fd/" + std::to_string(directory) + "/inside.txt", false},
      {"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const NamedDescriptor named = Descriptor_Named(c.name.c_str());
    EXPECT_EQ(named.state, DescriptorState::None);
    EXPECT_EQ(Held_Descriptor(c.name.c_str()), -1);
    const int fd = ::open(c.name.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    EXPECT_EQ(fd < 0, c.system_refuses);
    if (fd >= 0) ::close(fd);
  }
  ::close(directory);
}

TEST(DescriptorNames, ADescriptorThatIsNotOpenIsToldApartFromAMissingFile) {
  const int closed = Closed_Descriptor();
  const std::string n = std::to_string(closed);
  for (const std::string& name : {"/dev/fd/" + n, "/proc/self/fd/" + n, std::string("/proc/self/fd/999999999")}) {
    SCOPED_TRACE(name);
    const NamedDescriptor named = Descriptor_Named(name.c_str());
    EXPECT_EQ(named.state, DescriptorState::Not_Open);
    EXPECT_EQ(named.fd, name == "/proc/self/fd/999999999" ? 999999999 : closed);
    EXPECT_EQ(Held_Descriptor(name.c_str()), -1);
  }
}

}  // namespace
}  // namespace tarno
