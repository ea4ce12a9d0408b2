#pragma once
// The display "COMPOSANTE" of the diplomas tab: for the diplomas selected in
// the list, their partitions, the TD of the partitions chosen there, and
// their options, each gathered by name across the diplomas. Each list
// creates, renames and deletes in place, acting on every selected diploma
// that holds a part of the row's name; two buttons open the automatic
// creation of TD or options.

#include <QPixmap>
#include <QWidget>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLbsSkinButton;

VT_TEXTE(EcrAffPartiesAucuneSelection, "Sélectionnez un ou plusieurs diplômes.")
VT_TEXTE(EcrAffPartiesCreer, "Créer des TD...")
VT_TEXTE(EcrAffPartiesCreerOption, "Créer des options...")
VT_TEXTE(EcrAffPartiesCliquezPartition, "Cliquez ici pour créer une partition")
VT_TEXTE(EcrAffPartiesCliquezTD, "Cliquez ici pour créer un TD")
VT_TEXTE(EcrAffPartiesCliquezOption, "Cliquez ici pour créer une option")
VT_TEXTE(EcrAffPartiesEffEleveTD, "Effectif du TD calculé d'après les étudiants")
VT_TEXTE(EcrAffPartiesEffEleveOption, "Effectif de l'option calculé d'après les étudiants")
VT_TEXTE(SupConstEffCal, "Eff. cal.")
VT_TEXTE(SupConstPartitions2, "partitions")

class TFicheAffichageParties : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  enum TListe : uint8_t { LPartitions, LTD, LOptions };
  explicit TFicheAffichageParties(QWidget* parent);
  ~TFicheAffichageParties() override;

  TQLSkinListe* Liste(TListe l) const noexcept { return listes_[l]; }
  TQLbsSkinButton* BtnCreerTD() const noexcept { return btnTD_; }
  TQLbsSkinButton* BtnCreerOption() const noexcept { return btnOption_; }
  QLabel* Message() const noexcept { return message_; }
  QWidget* Panneau() const noexcept { return panneau_; }
  TQLSkinPanelTitre* Titre() const noexcept { return titre_; }
  const std::vector<uint32_t>& Diplomes() const noexcept { return diplomes_; }
  const std::vector<uint32_t>& PartitionsMemorisees() const noexcept { return memorisees_; }

  // What a cell shows (column from 1 in declaration order, data row from 0),
  // and whether it is bold; "*" when the gathered parts differ.
  QString TexteCellule(TListe l, size_t ligne, int32_t colonne, bool* gras = nullptr) const;

  // The in-place entries once typed (the data row, or -1 for the creation
  // row); each refuses with its message and answers whether it was done.
  bool ValiderPartition(int32_t ligne, const QString& texte);
  bool ValiderCodeOuNom(TListe l, int32_t ligne, bool code, const QString& texte);
  bool ValiderEffectif(TListe l, int32_t ligne, const QString& texte);
  bool BasculerHorsEnseignement(int32_t ligne);
  // The end of a creation row of the TD or option list.
  void TerminerCreationPartie(TListe l);
  // The deletion of the selected rows of a list.
  void SupprimerSelection(TListe l);
  // The automatic creation of TD (true) or options.
  void OuvrirCreation(bool td);
  // A click on partition rows (data rows from 0): memorised and chosen.
  void ChoisirPartitions(const std::vector<size_t>& lignes);

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Actualiser(int32_t code) override;

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  void DessinerCellule(TListe l, int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee);
  void Modifier(TListe l, int32_t colonne, int32_t aRow, bool& continuer);
  void LireDiplomes();
  void RafraichirPartitions();
  void ReselectionnerPartitions();
  void RafraichirTD();
  void RafraichirOptions();
  void Dimensionner();
  std::vector<size_t> LignesSelectionnees(TListe l) const;
  // The parts gathered under a TD or option row.
  std::vector<uint32_t> PartiesDeLaLigne(TListe l, size_t ligne) const;

  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  QWidget* panneau_;
  TQLSkinPanelTitre* titres_[3];
  TQLSkinListe* listes_[3];
  TQLbsSkinButton* btnTD_;
  TQLbsSkinButton* btnOption_;
  QPixmap croixRouge_, croixGrise_;
  std::vector<uint32_t> diplomes_;
  std::vector<uint32_t> memorisees_;
  // What the creation rows hold while they are typed.
  QString codeNouveau_[3], nomNouveau_[3];
  bool remplissage_ = false;
};

// A partition name typed over a row of a partition list (ligne: its data
// row, -1 for the creation row) for the diplomas: the row's partition
// renamed in each diploma holding it, or a new partition in the diplomas
// without one of that name (asking first when some hold it, unless
// sansQuestion). A refusal beeps and says why. The name made, empty when
// nothing changed; the base is marked changed.
std::string EnregistrerPartitionSaisie(int32_t ligne, const QString& texte, const std::vector<uint32_t>& diplomes,
                                       bool sansQuestion);

// Registers "TFicheAffichageParties".
void InstallerAffichageParties();

}  // namespace vt
