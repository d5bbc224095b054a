#pragma once
// A scratch folder named after the running test and this process: the same test
// of another build tree may run at the same time, and must not clear this one's.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace test_support {

inline std::filesystem::path test_folder(const std::string& prefix) {
  return std::filesystem::temp_directory_path() /
         (prefix + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "-" +
          std::to_string(::getpid()));
}

}  // namespace test_support
