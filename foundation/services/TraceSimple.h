#pragma once
// Simple traces: a log file appended line by line, filtered by level. A trace
// is inactive (level 0) until Activer gives it a level; a message is written
// when its flag is set and the trace's level reaches the message's minimum.
// Each line opens and closes the file; a file that cannot be reached drops the
// line silently.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/object/Classe.h"

namespace vt {

class TTraceSimple : public TObject {
  VT_CLASSE(TTraceSimple, TObject)
 public:
  // Every trace belongs to one global list from its creation to its
  // destruction; the traces still there at program end are freed then.
  TTraceSimple(std::string nom, std::string chemin, bool horodater, int32_t valeur, bool actif);
  ~TTraceSimple() override;
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;

  // Stores a new level and says so ("Trace activée (n).") when it is positive.
  void Activer(int32_t niveau);
  // Says "Trace désactivée." and goes back to level 0; nothing at level 0.
  void Desactiver();
  // Writes the message when drapeau is set and Niveau() >= niveauMinimum.
  void Tracer(std::string_view message, bool drapeau, int32_t niveauMinimum);

  const std::string& Nom() const noexcept { return nom_; }
  const std::string& Chemin() const noexcept { return chemin_; }
  int32_t Valeur() const noexcept { return valeur_; }
  int32_t Niveau() const noexcept { return niveau_; }
  int32_t Indentation() const noexcept { return indentation_; }
  bool Horodater() const noexcept { return horodater_; }
  bool Actif() const noexcept { return actif_; }
  void SetActif(bool actif) noexcept { actif_ = actif; }

 private:
  void EcrireLigne(std::string_view message);

  std::string nom_;
  std::string chemin_;
  int32_t valeur_;
  int32_t niveau_ = 0;
  int32_t indentation_ = 0;
  bool horodater_;
  bool actif_;
};

}  // namespace vt
