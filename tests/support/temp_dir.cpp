/*
 * Creates a uniquely named folder on construction and deletes its tree on destruction, ignoring
 * errors.
 */
#include "support/temp_dir.hpp"

#include <cstdlib>
#include <stdexcept>

namespace testing_support {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "featherline-test-XXXXXX").string();
  // mkdtemp fills in the X characters in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  m_path = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(m_path, ec);
}

}  // namespace testing_support
