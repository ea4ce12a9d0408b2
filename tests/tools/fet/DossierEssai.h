#pragma once
// A test fixture with a temporary folder of its own, removed after the test.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace vt::fet {

class Dossier : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modele = (std::filesystem::temp_directory_path() / "vt-fet-XXXXXX").string();
    dossier_ = ::mkdtemp(modele.data());
  }
  void TearDown() override { std::filesystem::remove_all(dossier_); }
  std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
  std::string dossier_;
};

}  // namespace vt::fet
