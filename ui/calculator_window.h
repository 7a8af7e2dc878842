// SPDX-FileCopyrightText: 2026 Vormalon developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "calc/mixture.h"

class QLineEdit;
class QShowEvent;

namespace Ui {
class Form1;
}

namespace vormalon {

class Application;

// The calculator window: the controls of the form, the press of "Bereken",
// and the CalculatorView that the press reads and writes through.
class TForm1 : public QWidget, public CalculatorView {
  Q_OBJECT

 public:
  explicit TForm1(Application& application, QWidget* parent = nullptr);
  ~TForm1() override;

  std::string FieldText(Field field) const override;
  void SetFieldText(Field field, const std::string& text) override;
  void ShowMessage(const std::string& text) override;

 public slots:
  // One press of "Bereken"; a fault that ends it goes to the error box.
  void Button1Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit& Edit(Field field) const;
  void FitLabelsToCaptions();
  void FitOuterSizeToFrame();

  Application& application_;
  std::unique_ptr<Ui::Form1> ui_;
  std::array<QLineEdit*, 9> edits_{};
  bool shown_before_ = false;
};

}  // namespace vormalon
