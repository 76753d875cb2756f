#pragma once
// Interfaces of objects that save and load themselves.
#include <string>

namespace Core::Infrastructure::Saves {

class ISaveData {
 public:
  virtual ~ISaveData() = default;
  virtual void Save(const std::string& uniqueID) = 0;
};

class ILoadData {
 public:
  virtual ~ILoadData() = default;
  virtual void Load() = 0;
};

class ISaveLoadData : public ISaveData, public ILoadData {};

}  // namespace Core::Infrastructure::Saves
