#pragma once
// An object on the simulated Java side. Its class name decides, through JavaRuntime, which constructors made it and
// which methods a call by name finds. Classes of the Java side derive from it to keep their state. Kept alive by the
// JavaObject references (and Java-side fields) that hold it; freed when the last goes, as a collected Java object.
#include <cstdint>
#include <string>

namespace Platform::Sdk {

class JavaInstance {
 public:
  explicit JavaInstance(std::string className);
  virtual ~JavaInstance() = default;
  JavaInstance(const JavaInstance&) = delete;
  JavaInstance& operator=(const JavaInstance&) = delete;

  const std::string& className() const { return className_; }
  uint64_t id() const { return id_; }
  // The class itself, its interfaces (as JavaRuntime knows them) and java.lang.Object.
  virtual bool IsInstanceOf(const std::string& javaType) const;

 private:
  std::string className_;
  uint64_t id_;
};

}  // namespace Platform::Sdk
