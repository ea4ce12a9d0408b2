#pragma once
// The print settings that belong to no single print screen: the choice
// windows of the courses of a resource, the print alert, the folder of saved
// files, the texts proposed for mails and their extra recipients; and the
// developer flags of printing.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/Proprietes.h"
#include "foundation/services/OptionsWrapper.h"

namespace vt {

// Extra recipients of mails: (name, address) pairs, each address once.
class TTableEmailDestinataires {
 public:
  void Vider() { paires_.clear(); }
  int32_t Nombre() const noexcept { return int32_t(paires_.size()); }
  bool Existe(const std::string& email) const;
  // False, changing nothing, for an empty address or one already present.
  bool Ajouter(const std::string& nom, const std::string& email);
  const std::string& Nom(int32_t i) const { return paires_.at(size_t(i)).first; }
  const std::string& Email(int32_t i) const { return paires_.at(size_t(i)).second; }
  std::string NomDe(const std::string& email) const;
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;

 private:
  std::vector<std::pair<std::string, std::string>> paires_;
};

// Uses of the proposed mail texts.
inline constexpr int32_t kMailListeEtudiant = 0, kMailListeEnseignant = 1, kMailFicheCours = 2,
                         kMailListeSalle = 3, kMailListeIntervenant = 4, kNombreUsagesMail = 5;

class TOptionsEmailCommun {
 public:
  TTableEmailDestinataires Destinataires;
  std::string ObjetCoursSansInfos, ContenuCoursSansInfos;
  uint32_t IdentCoursSansInfos = 0;

  // An unknown use reads empty and is not written.
  std::string Objet(int32_t usage) const;
  void FixerObjet(int32_t usage, const std::string& texte);
  std::string Contenu(int32_t usage) const;
  void FixerContenu(int32_t usage, const std::string& texte);
  void Charger(const TProprietes& p);
  void Sauver(TProprietes& p) const;

 private:
  std::array<std::string, kNombreUsagesMail> objets_, contenus_;
};

inline constexpr int32_t kNombreChoixRessourceCours = 15;

class TOptionsImpressionCommun {
 public:
  // The folder proposed at first: the PDF writer's default.
  explicit TOptionsImpressionCommun(std::string dossierParDefaut = {});

  TOptionsEmailCommun Email;
  bool RemonterExceptions = false;
  bool ParametresPlanningPerdus = false;
  bool AlerteDeclencher = false;
  int32_t AlerteLimite = 100;
  std::string Repertoire;
  bool PublipostageAvecEtiquettes = false;

  // For a kind of data outside 0 .. 14: true, and nothing kept.
  bool ChoixRessourceCours(int32_t n) const;
  void FixerChoixRessourceCours(int32_t n, bool choix);
  // A missing key keeps its value; a key of another kind raises the property
  // type error.
  void Charger(const TProprietes& p);
  // Into a fresh set.
  void Sauver(TProprietes& p) const;

 private:
  std::array<bool, kNombreChoixRessourceCours> choix_;
};

// The developer flags of printing, global and off at start.
struct TOptionsDeveloppeurImpression {
  bool TraceCadre = false;
  bool ReinitialisationParametres = false;
};
TOptionsDeveloppeurImpression& OptionsDeveloppeurImpression();

class TOptionsWrapperImpressionVT : public TOptionsWrapper {
  VT_CLASSE(TOptionsWrapperImpressionVT, TOptionsWrapper)
 public:
  TOptionsWrapperImpressionVT() : TOptionsWrapper("Options VT Impression") {}
  void Declarer(bool appliquer) override;
};

// In the developer mode only: the flags as last saved.
void DemarrerOptionsImpressionDeveloppeur();

}  // namespace vt
