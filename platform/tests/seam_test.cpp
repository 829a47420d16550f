/*
 * Tests Seam, which gives the installed object or else its default, and Scoped_Install, which
 * installs an object for one scope and then puts back whatever was current before.
 */
#include "platform/seam.h"

#include <gtest/gtest.h>

namespace {

using platform::Scoped_Install;
using platform::Seam;

class Greeting {
 public:
  virtual ~Greeting() = default;
  virtual const char* Word() const = 0;
};

class Fixed_Greeting final : public Greeting {
 public:
  explicit Fixed_Greeting(const char* word) : m_word(word) {}
  const char* Word() const override { return m_word; }

 private:
  const char* m_word;
};

class Seams : public testing::Test {
 protected:
  Fixed_Greeting fallback{"default"};
  Fixed_Greeting real{"real"};
  Fixed_Greeting fake{"fake"};
  Fixed_Greeting inner{"inner"};
  // Declared after the greetings because members are built in declaration order and the seam is
  // given fallback when it is built.
  Seam<Greeting> seam{fallback};
};

TEST_F(Seams, start_with_the_default_and_go_back_to_it_when_nothing_is_installed) {
  EXPECT_EQ(&seam.Current(), &fallback);
  seam.Install(&real);
  EXPECT_EQ(&seam.Current(), &real);
  seam.Install(&fake);
  EXPECT_STREQ(seam.Current().Word(), "fake");
  // Installing nullptr is how a caller returns the seam to its default.
  seam.Install(nullptr);
  EXPECT_EQ(&seam.Current(), &fallback);
}

TEST_F(Seams, a_scoped_install_puts_back_what_was_installed_before_not_the_default) {
  seam.Install(&real);
  {
    Scoped_Install outer(seam, fake);
    EXPECT_EQ(&seam.Current(), &fake);
    {
      Scoped_Install nested(seam, inner);
      EXPECT_EQ(&seam.Current(), &inner);
    }
    EXPECT_EQ(&seam.Current(), &fake);
  }
  EXPECT_EQ(&seam.Current(), &real);
}

TEST_F(Seams, a_scoped_install_over_the_default_leaves_the_default) {
  { Scoped_Install test(seam, fake); }
  EXPECT_EQ(&seam.Current(), &fallback);
}

}  // namespace
