#pragma once
// The special states print ("SPECIAL.ETATSPARTICULIERS"): notices about the
// chosen placed courses of a period, to be posted or handed out: teacher
// absences (the absent teachers and their weeks picked in a list), make-up
// sessions, room reservations, schedule changes and others; one notice a
// page or a table with a comment under every page. Each kind keeps its own
// settings and page set-up. The rows are laid out by
// rules/EtatsParticuliers.h from the texts read here.

#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/calendar/TypeDomaine.h"
#include "foundation/text/Textes.h"
#include "printing/listes/FicheImpressionListe.h"
#include "printing/screens/kinds/rules/EtatsParticuliers.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QPlainTextEdit;
class QRadioButton;

namespace vt {

class TFrameImpDomaine;
class TImprimableEtatsParticuliers;
class TProprietes;
class TQLSkinCustomDomaine;

VT_TEXTE(EcrImpEtatsParticuliersTitreFenetre, "Impression des états particuliers")
VT_TEXTE(EcrImpEtatsParticuliersRATTRAPAGE, "Séance de rattrapage")
VT_TEXTE(EcrImpEtatsParticuliersRESERVATION, "Réservation de salle")
VT_TEXTE(EcrImpEtatsParticuliersNOUVELHORAIRE, "Nouvel horaire")
VT_TEXTE(EcrImpEtatsParticuliersAUTRETITRE, "Information")
VT_TEXTE(EcrImpEtatsParticuliersRBAbsenceEnseignant, "Absence d'enseignants")
VT_TEXTE(EcrImpEtatsParticuliersRBSeanceRattrapage, "Séances de rattrapage")
VT_TEXTE(EcrImpEtatsParticuliersRBReservationSalle, "Réservations de salles")
VT_TEXTE(EcrImpEtatsParticuliersRBChangementHoraire, "Changements d'horaire")
VT_TEXTE(EcrImpEtatsParticuliersRBAutres, "Autres")
VT_TEXTE(EcrImpEtatsParticuliersCBUnCoursParPage, "Un cours par page")
VT_TEXTE(EcrImpEtatsParticuliersGBInfos, "Informations optionnelles")
VT_TEXTE(EcrImpEtatsParticuliersCBCommentaire, "Commentaire")
VT_TEXTE(EcrImpEtatsParticuliersGBDefinitionAbsence, "Définition des absences")
VT_TEXTE(EcrImpEtatsParticuliersTitreListeEnseignantsAbsents, "Enseignants absents")
VT_TEXTE(EcrImpEtatsParticuliersTitreListeSemainesAbsence, "Semaines d'absence")
VT_TEXTE(EcrImpEtatsParticuliersSERAABSENT, "Sera absent")
VT_TEXTE(EcrImpEtatsParticuliersDATE, "Date")
VT_TEXTE(EcrImpEtatsParticuliersHORAIRE, "Horaire")
VT_TEXTE(EcrImpEtatsParticuliersMemo, "Mémo")
VT_TEXTE(EcrImpEtatsParticuliersTYPE, "Type")
VT_TEXTE(EcrImpEtatsParticuliersCOMMENTAIRE, "Commentaire")
VT_TEXTE(EcrImpEtatsParticuliersPLACE, "Horaire")

// The band of months under the title of the absence weeks: the months of
// the base over the week cells of the teachers' controls below it, each as
// wide as its days, its short name centred.
class TBandeMoisAbsences : public QWidget {
 public:
  explicit TBandeMoisAbsences(QWidget* parent);
  struct Mois {
    QString nom;
    QRect rect;
  };
  // The months as drawn at the band's width, left to right.
  std::vector<Mois> MoisAffiches() const;
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// The settings of one kind, as its sub-set of the print's properties keeps them.
struct TReglagesEtatParticulier {
  bool unCoursParPage = false, memo = false, type = false, commentaire = false;
  std::string texteCommentaire;  // lines joined by line breaks
  void Lire(const TProprietes& p);
  void Ecrire(TProprietes& p) const;
};

class TFicheImpEtatsParticuliers : public TFicheImpressionOldListe {
  Q_OBJECT
 public:
  explicit TFicheImpEtatsParticuliers(QWidget* parent = nullptr);
  ~TFicheImpEtatsParticuliers() override;

  // The kind's sub-set in place of the print's set, then the screen built
  // (showing the screen does it too).
  void Preparer();
  int Sorte() const noexcept { return sorte_; }
  void ChangerSorte(int sorte);
  TReglagesEtatParticulier& Reglages() noexcept { return reglages_; }
  // The chosen courses: the course list's selected lines on the courses
  // tab, the course sheet's courses elsewhere; in display order.
  const std::vector<uint32_t>& CoursChoisis() const noexcept { return choisis_; }
  // The chosen courses that make a notice over the period.
  std::vector<uint32_t> CoursQualifies() const;
  TypeDomaineHebdomadaire Periode() const noexcept { return periode_; }
  // A new period: the absent teachers restricted to it.
  void FixerPeriode(const TypeDomaineHebdomadaire& periode);
  std::vector<etatspart::ProfAbsent>& Profs() noexcept { return profs_; }
  // The list shown again after the teachers' records changed.
  void ActualiserListeProfs();
  // The rows of the kind and settings, R rows a page.
  std::vector<etatspart::Ligne> Lignes(int lignesParPage) const;
  bool Imprimer(int numeroBouton) override;
  void done(int resultat) override;

  QRadioButton* BoutonSorte(int sorte) const { return boutons_[size_t(sorte)]; }
  QCheckBox* CaseUnCoursParPage() const noexcept { return unParPage_; }
  QCheckBox* CaseMemo() const noexcept { return memo_; }
  QCheckBox* CaseType() const noexcept { return type_; }
  QCheckBox* CaseCommentaire() const noexcept { return commentaire_; }
  QPlainTextEdit* MemoCommentaire() const noexcept { return texte_; }
  QGroupBox* GroupeAbsences() const noexcept { return groupeAbsences_; }
  TFrameImpDomaine* CadrePeriode() const noexcept { return cadrePeriode_; }
  // The teacher's row of the list: his box and his week control.
  QCheckBox* CaseProf(size_t i) const { return i < casesProfs_.size() ? casesProfs_[i] : nullptr; }
  TQLSkinCustomDomaine* SemainesProf(size_t i) const { return i < semainesProfs_.size() ? semainesProfs_[i] : nullptr; }
  // The months over the teachers' weeks, the list's second title row.
  TBandeMoisAbsences* BandeMois() const noexcept { return bandeMois_; }

 protected:
  std::unique_ptr<TRapportListeVT> CreerRapport() override;
  void ApresChargement() override;
  void showEvent(QShowEvent* e) override;

 private:
  TProprietes* SousEnsemble(int sorte);
  void ChargerSorte();
  void SauverSorte();
  void Afficher();
  etatspart::CoursEtat LireCours(uint32_t cours, const TypeDomaineHebdomadaire& semaines) const;
  std::vector<std::string> DatesDesPlages(uint32_t cours, const TypeDomaineHebdomadaire& semaines) const;
  std::vector<etatspart::AbsenceCours> Absences() const;

  TImprimableEtatsParticuliers* imprimable_ = nullptr;
  TProprietes* racine_ = nullptr;
  int sorte_ = etatspart::AbsencesEnseignant;
  TReglagesEtatParticulier reglages_;
  std::vector<uint32_t> choisis_;
  TypeDomaineHebdomadaire periode_{};
  std::vector<etatspart::ProfAbsent> profs_;
  // The teachers of each chosen course with the weeks of their link.
  struct LienProf {
    uint32_t cours = 0, prof = 0;
    uint64_t semaines = 0, potentiel = 0;
  };
  std::vector<LienProf> liens_;

  std::vector<QRadioButton*> boutons_;
  QCheckBox *unParPage_ = nullptr, *memo_ = nullptr, *type_ = nullptr, *commentaire_ = nullptr;
  QPlainTextEdit* texte_ = nullptr;
  QGroupBox* groupeAbsences_ = nullptr;
  QWidget* listeProfs_ = nullptr;
  QGridLayout* grilleProfs_ = nullptr;
  std::vector<QCheckBox*> casesProfs_;
  std::vector<TQLSkinCustomDomaine*> semainesProfs_;
  TBandeMoisAbsences* bandeMois_ = nullptr;
  TFrameImpDomaine* cadrePeriode_ = nullptr;
};

// Registers the screen with the print definitions (at start).
void EnregistrerImpressionEtatsParticuliers();

}  // namespace vt
