/*
 * Builds a complete audio setup in memory for tests: saved data, service, mixer, a pooled player
 * template and three sounds. SetUp only wires the objects together, and Boot registers them as
 * services. The gap between the two lets a test store settings or change the service's fields
 * before start-up reads them. TearDown closes the preferences and deletes the temporary data
 * folder.
 */
#pragma once
// The saved data and the audio service registered on a fresh store, with a mixer, a player
// template and a few sounds.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/audio/AudioData.h"
#include "core/audio/AudioPlayer.h"
#include "core/audio/AudioService.h"
#include "core/saves/PersistentData.h"
#include "core/services/ServiceLocator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefs.h"
#include "platform/engine/World.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioMixer.h"
#include "platform/engine/audio/AudioSource.h"

struct AudioFixture : ::testing::Test {
  // Declared first, so the world exists before any other member is created and is destroyed after
  // all of them.
  engine::TestWorld world;
  std::unique_ptr<Infrastructure::Services::ServiceLocator> locator =
      engine::DataAsset::Create<Infrastructure::Services::ServiceLocator>("ServiceLocator");
  std::unique_ptr<Infrastructure::Services::PersistentData> persistent =
      engine::DataAsset::Create<Infrastructure::Services::PersistentData>("PersistentData");
  std::unique_ptr<Infrastructure::Services::AudioService> audio =
      engine::DataAsset::Create<Infrastructure::Services::AudioService>("AudioService");
  std::unique_ptr<engine::AudioMixer> mixer = engine::DataAsset::Create<engine::AudioMixer>("Mixer");
  std::unique_ptr<engine::GameObject> playerTemplate = engine::GameObject::CreateTemplate("AudioPlayer");
  std::unique_ptr<engine::AudioClip> shortClip = engine::AudioClip::Create("hit", 0.5f);
  std::unique_ptr<engine::AudioClip> longClip = engine::AudioClip::Create("theme", 30.0f);
  // Members are initialized in declaration order, so the clips have to stay above the sounds that
  // point to them.
  std::unique_ptr<Audio::AudioData> hit = Sound("Hit", shortClip.get(), "Sounds", false, 1.0f);
  std::unique_ptr<Audio::AudioData> menuMusic = Sound("MenuMusic", longClip.get(), "Music", true, 0.8f);
  std::unique_ptr<Audio::AudioData> levelMusic = Sound("LevelMusic", longClip.get(), "Music", true, 0.6f);
  std::string folder;

  // The clip stays owned by the caller and may be null, which gives a sound that cannot be played.
  static std::unique_ptr<Audio::AudioData> Sound(const std::string& name, engine::AudioClip* clip, const std::string& group,
                                                 bool loop, float volume) {
    auto d = engine::DataAsset::Create<Audio::AudioData>(name);
    d->audioClip = clip;
    d->audioMixerGroup = group;
    d->loop = loop;
    d->volume = volume;
    return d;
  }

  void SetUp() override {
    engine::Debug::SetConsoleEnabled(false);
    folder = engine::Application::UseTemporaryDataPath();
    mixer->groupNames = {"Master", "Music", "Sounds"};
    mixer->parameters = {{"MusicVolume", 0.0f}, {"SoundsVolume", 0.0f}, {"GameSoundsVolume", 0.0f}};
    // The source is added first because the player component on the same object needs a pointer to
    // it.
    auto* source = playerTemplate->AddComponent<engine::AudioSource>();
    playerTemplate->AddComponent<Audio::AudioPlayer>()->audioSource = source;
    audio->mixer = mixer.get();
    audio->audioPlayerPrefab = playerTemplate->GetComponent<Audio::AudioPlayer>();
  }
  void TearDown() override {
    // Preferences are closed before their folder is removed. The error_code overload keeps a
    // failed removal from throwing out of the teardown.
    engine::Prefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void Boot() {
    // The saved data comes before the audio service, which applies the stored volumes to the mixer
    // while it starts.
    locator->bootInitializationQueueServices = {{persistent.get()}, {audio.get()}};
    locator->Init();
    locator->RegisterBootInitializationQueue(nullptr);
  }
  // An unknown parameter name fails the test but still returns 0, which is also the reading for
  // full volume, so look at the reported name first.
  float Param(const std::string& name) const {
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat(name, v)) << name;
    return v;
  }
};
