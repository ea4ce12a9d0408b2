#pragma once
// The teacher statuses and apprenticeship-centre page (tab STATUT): the CFA
// switch, the statuses' list (name, annual service, T1, flat T2, T3, the
// computed coefficient, the weekly contribution and the T1 maxima), the
// default status, the weeks of the selected statuses, the T1 cycle and the
// overtime thresholds. Every change is written at once; without the CFA
// mode (or for a user who may not change the establishment) the page only
// shows.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"


namespace vt {

class TChampIdentite;
class TQLFlatBoutonImage;
class TQLbsSkinComboBox;
class TQLSkinCheckBox;
class TQLSkinCustomDomaine;
class TQLSkinListe;

VT_TEXTE(EcrParametreActiverCFA, "Activer la gestion CFA")
VT_TEXTE(SupConstStatuts_des_enseignants3, "Statuts des enseignants")
VT_TEXTE(EcrParametreCCCAStatutsEnseignantsCreationStatut, "Cliquez ici pour créer un statut")
VT_TEXTE(EcrParametreCCCAStatutsEnseignantsNomStatutParDefautNonModifiable,
         "Le nom d'un statut prédéfini ne peut pas être modifié.")
VT_TEXTE(EcrParametreCCCAT2Forfaitaire, "T2 forfaitaire")
VT_TEXTE(EcrEtatT1Annuel, "T1")
VT_TEXTE(EcrEtatT3Annuel, "T3")
VT_TEXTE(EcrEtatNBSemainesInferieureEgal, "Le nombre de semaines doit être inférieur ou égal à 52.")
VT_TEXTE(EcrParametreCCCAHeuresSup, "Heures supplémentaires")
VT_TEXTE(EcrParametreCCCAHeuresSupSeuilDeclenchement, "Seuils de déclenchement")
VT_TEXTE(EcrParametreCCCAHeuresSupSeuilHSACFA, "par an :")
VT_TEXTE(EcrParametreCCCAHeuresSupSeuilHSSCFA, "par semaine :")
VT_TEXTE(EcrParametreCCCAHeuresSupMaxHSACFA, "Maximum conseillé par an :")
VT_TEXTE(EcrParametreCCCAHeuresSupMaxHSSCFA, "Maximum par semaine :")
VT_TEXTE(EcrParametreCCCAHeuresSupT3MinHSCFA, "T3 minimum d'un temps plein :")
VT_TEXTE(EcrParametreCCCACycleT1, "Semaines par cycle T1 :")
VT_TEXTE(EcrParametreCCCAStatutParDefaut, "Statut par défaut :")
VT_TEXTE(EcrParametreCCCADomaineAuMoinsUneSemaine, "Le domaine d'application du statut doit contenir au moins une semaine !")

class TFicheParametreCCCAStatutsEnseignants : public QWidget {
  Q_OBJECT
 public:
  // Columns of the list.
  enum : int { ColNom, ColQuotite, ColT1, ColT2, ColT3, ColCoeff, ColApport, ColMaxSemaine, ColMaxCycle, NbColonnes };
  // The overtime edits, in the order of the parameters.
  enum : int { HSSeuilAnnee, HSSeuilSemaine, HSMaxAnnee, HSMaxSemaine, HST3Min, NbHeuresSup };

  explicit TFicheParametreCCCAStatutsEnseignants(QWidget* parent = nullptr);
  TQLSkinCheckBox* CheckBoxActiverCFA() const { return cfa_; }
  TQLSkinListe* ListeStatuts() const { return liste_; }
  TQLbsSkinComboBox* StatutParDefaut() const { return defaut_; }
  TQLSkinCustomDomaine* DomaineApplication() const { return domaine_; }
  TChampIdentite* CycleT1() const { return cycle_; }
  TChampIdentite* HeureSup(int i) const { return heuresSup_[size_t(i)]; }
  bool Active() const noexcept { return actif_; }

  // A status as its row shows it.
  struct TLigneStatut {
    uint32_t numero = 0;
    bool predefini = false;
    // The weekly contribution times the weeks, plus the flat T2, is not the
    // annual service: the contribution is written in red.
    bool apportEnEcart = false;
    QString textes[NbColonnes];
  };
  // The status of a grid row (fixed rows counted); 0 off the data rows.
  uint32_t StatutDeLigne(int32_t ligne) const;
  int32_t LigneDeStatut(uint32_t statut) const;
  const TLigneStatut* Ligne(int32_t ligne) const;
  std::vector<uint32_t> Selection() const;
  // Selects these statuses; the week editor follows.
  void SelectionnerStatuts(const std::vector<uint32_t>& statuts);
  // What a validated entry does (the entries open over the cells and edits).
  bool ValiderNom(int32_t ligne, const QString& texte);
  bool ValiderDuree(int32_t ligne, int32_t colonne, int64_t minutes);
  bool ValiderCycleT1(const QString& texte);
  bool ValiderHeureSup(int32_t i, int64_t minutes);
  // The weeks edited on the week editor, given to the selected statuses.
  bool AppliquerDomaine();
  bool SupprimerSelection();
  void ChoisirDefaut(int index);

 private:
  void ActiverCFA();
  void Remplir();
  void RemplirStatutParDefaut();
  void AfficherHeuresSup();
  void AfficherDomaine();
  void DeclarerColonnes();
  void DessinerCellule(int colonne, int32_t ligne, const QRect& rect, bool selectionnee);
  void ModifierCellule(int colonne, int32_t ligne, TypeToucheDeValidation& touche, bool& continuer);
  void EditerCycleT1();
  void EditerHeureSup(int32_t i);
  TQLSkinCheckBox* cfa_;
  TQLSkinListe* liste_;
  TQLbsSkinComboBox* defaut_;
  TQLSkinCustomDomaine* domaine_;
  TChampIdentite* cycle_;
  TQLFlatBoutonImage* aideStatut_ = nullptr;
  TQLFlatBoutonImage* aideHeuresSup_ = nullptr;
  std::vector<TChampIdentite*> heuresSup_;
  std::vector<TLigneStatut> lignes_;
  bool actif_ = false;
  bool remplissage_ = false;
};

}  // namespace vt
