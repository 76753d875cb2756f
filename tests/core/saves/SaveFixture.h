#pragma once
// A fresh persistent data folder (and so a fresh preferences store) for each test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Prefs.h"

class SaveFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    engine::Debug::ClearCapture();
    folder = engine::Application::UseTemporaryDataPath();
  }
  void TearDown() override {
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
  /// Closes the store and opens it again from disk, as a new launch would.
  void Reopen() {
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(folder));
  }
  static std::string Stored(const std::string& key) { return engine::Prefs::GetString(key); }

  std::string folder;
};
