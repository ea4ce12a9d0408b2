#pragma once
// The attendance sheet of the course sheet's course ("SPECIAL.FEUILLEPRESENCE"):
// under the page title a heading naming the course's subject, weekday,
// dates and hours, then a row three lines high per student expected at the
// course, a name cell and an empty signature cell.

#include <memory>
#include <vector>

#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/listes/ImprimableListe.h"

namespace vt {

class TRapportListeVT;

VT_TEXTE(EcrImpFeuillePresenceTitreFenetre, "Impression d'une feuille de présence")
VT_TEXTE(EcrImpFeuillePresenceTitrePage, "Feuille de présence")
VT_TEXTE(EcrImpFeuillePresenceSignature, "Signature")

// The students of a course, gathered when the list is made.
class TListeFeuillePresence : public TListe {
 public:
  explicit TListeFeuillePresence(uint32_t cours);
  std::string Nom() const override { return {}; }
  bool MemeDocument(const TListe& autre) const override { return &autre == this; }
  const std::vector<uint32_t>& Eleves() const noexcept { return eleves_; }
  bool EleveCourant(uint32_t& eleve) const;
  uint32_t Cours() const noexcept { return cours_; }

 private:
  uint32_t cours_ = 0;
  std::vector<uint32_t> eleves_;
};

class TImprimableFeuillePresence : public TImprimableListe {
 public:
  using TImprimableListe::TImprimableListe;
  void FixerCours(uint32_t cours) { cours_ = cours; }
  uint32_t Cours() const noexcept { return cours_; }
  // The heading of the course; empty when it cannot be read.
  std::string TexteEntete(bool suite) const;

  void Debuter() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool ImprimerLignes(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurLigneListe(TBlocImpression& bloc) override;
  void ImprimerEnteteListe(TBlocImpression& bloc, bool debutPage) override;
  int32_t HauteurEnteteListe(TBlocImpression& bloc, bool debutPage) override;

 private:
  bool ImprimerLigne(TBlocImpression& bloc);
  uint32_t cours_ = 0;
};

class TFicheImpFeuillePresence : public TFicheImpressionListe {
  Q_OBJECT
 public:
  explicit TFicheImpFeuillePresence(QWidget* parent = nullptr);

  TRapportListeVT* Rapport() const noexcept { return RapportListe(); }
  TImprimableFeuillePresence* Imprimable() const noexcept { return imprimable_; }
  // The first course of the course sheet printed: 1 preview, 2 run.
  bool Imprimer(int numeroBouton) override;

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;

 private:
  TImprimableFeuillePresence* imprimable_ = nullptr;
};

void EnregistrerImpressionFeuillePresence();

}  // namespace vt
