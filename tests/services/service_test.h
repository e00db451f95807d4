// Services on the headless backend without the application: a Host over an asset folder that the
// test fills itself, a fresh data directory, and the scrambled store's key set up.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_harness.h"
#include "test_files.h"

class ServiceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override { app_.reset(); }

  engine::headless::Host& host() { return app_->host(); }
  test_support::AppHarness& app() { return *app_; }
  const std::string& assetsDir() const { return assets_.path(); }
  void addPicture(const std::string& path, int width = 4, int height = 4);
  void addSound(const std::string& path, double seconds);
  // Entries of the settings store (name -> {"type", "value"}).
  nlohmann::json settings() const { return app_->host().settings(); }

 private:
  test_support::TempDir assets_{"nolu-assets"};
  std::unique_ptr<test_support::AppHarness> app_;
};
