#pragma once
// The activation relay of a container: enabling or disabling the container
// sets the state of every child control, through the children that have no
// relay of their own, then signals the activation.

#include <functional>

class QWidget;

namespace vt {

using TSurActivation = std::function<void(QWidget* conteneur)>;

class ITransmetteurActivation {
 public:
  virtual ~ITransmetteurActivation() = default;
  virtual TSurActivation GetSurActivation() const = 0;
  virtual void SetSurActivation(TSurActivation evenement) = 0;
  virtual void TransmettreActivation(bool actif) = 0;
};

class TQLTransmetteurActivation : public ITransmetteurActivation {
 public:
  explicit TQLTransmetteurActivation(QWidget* conteneur) : conteneur_(conteneur) {}
  ~TQLTransmetteurActivation() override { conteneur_ = nullptr; }
  TSurActivation GetSurActivation() const override { return surActivation_; }
  void SetSurActivation(TSurActivation evenement) override { surActivation_ = std::move(evenement); }
  void TransmettreActivation(bool actif) override;

 private:
  static void Transmettre(QWidget* conteneur, bool actif);
  TSurActivation surActivation_;
  QWidget* conteneur_;
};

}  // namespace vt
