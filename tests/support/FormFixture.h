// The form that a test's controls sit on: made by the platform's factory before each
// test (again when a test calls SetUp to start over), destroyed after it.
#pragma once

#include <gtest/gtest.h>

#include "platform/Forms.h"
#include "tests/support/TestSupport.h"

class FormFixture : public testing::Test {
 protected:
  void SetUp() override {
    delete Form;
    Form = nullptr;
    Form = TCustomForm::Create<TForm>(nullptr);
  }
  void TearDown() override {
    delete Form;
    Form = nullptr;
    ProcessEvents();
  }

  // A control owned by the form, on parent (the form by default), at the given bounds.
  template <class T>
  T* Make(int left, int top, int width, int height, TWinControl* parent = nullptr) {
    auto* c = new T(Form);
    c->SetParent(parent ? parent : Form);
    c->SetBounds(left, top, width, height);
    return c;
  }
  void Show() { ShowAndActivate(Form); }

  TForm* Form = nullptr;
};
