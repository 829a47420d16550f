#pragma once

#include <type_traits>

namespace platform {

/// Where the code reaches one part of the outside world: a default that is always
/// there, and whatever the program or a test installs in its place.
template <class Interface>
class Seam {
 public:
  /// The default must outlive the seam (a static object).
  explicit Seam(Interface& fallback) : m_default(&fallback), m_installed(&fallback) {}
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  Interface& Current() const { return *m_installed; }
  /// nullptr goes back to the default.
  void Install(Interface* replacement) { m_installed = replacement ? replacement : m_default; }

 private:
  Interface* m_default;
  Interface* m_installed;
};

/// Installs a replacement for its own lifetime and then puts back what was installed
/// before, so nested installs unwind in order.
template <class Interface>
class Scoped_Install {
 public:
  Scoped_Install(Seam<Interface>& seam, std::type_identity_t<Interface>& replacement)
      : m_seam(seam), m_previous(&seam.Current()) {
    seam.Install(&replacement);
  }
  ~Scoped_Install() { m_seam.Install(m_previous); }
  Scoped_Install(const Scoped_Install&) = delete;
  Scoped_Install& operator=(const Scoped_Install&) = delete;

 private:
  Seam<Interface>& m_seam;
  Interface* m_previous;
};

}  // namespace platform
