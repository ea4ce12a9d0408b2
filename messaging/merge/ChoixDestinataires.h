#pragma once
// The frames of the sending screens that say which rows of a list count:
// the selected, extracted or all rows, or the people selected in the
// display's detail list, each with its count and, for lists whose rows are
// not the people themselves, a short description of what the scope holds;
// and the direct list of a merge's recipients, each ticked to stay in it.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/Textes.h"
#include "messaging/rules/Publipostage.h"
#include "ui/toolkit/forms/SkinFrame.h"

class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace vt {

class TQLSkinListe;

VT_TEXTE(FrameChoixDestinatairesSelectionnes, "Sélectionnés")
VT_TEXTE(FrameChoixDestinatairesExtraits, "Extraits")
VT_TEXTE(FrameChoixDestinatairesTous, "Tous")
VT_TEXTE(FrameChoixDestinatairesSelectionnees, "Sélectionnées")
VT_TEXTE(FrameChoixDestinatairesExtraites, "Extraites")
VT_TEXTE(FrameChoixDestinatairesToutes, "Toutes")
VT_TEXTE(FrameChoixDestinatairesDontNomSelectionnes, "dont le nom est sélectionné")
VT_TEXTE(FrameChoixDestinatairesEnvoiAuxEnseignants, "Envoi aux enseignants ...")
VT_TEXTE(FrameChoixDestinatairesEnvoiAuxEtudiants, "Envoi aux étudiants ...")
VT_TEXTE(FrameChoixDestinatairesEnvoiAuxResponsablesDeSalle, "Envoi aux responsables des salles ...")
VT_TEXTE(FrameChoixDestinatairesUnIntervenant, "intervenant")
VT_TEXTE(FrameChoixDestinatairesPlusieursIntervenants, "intervenants")
VT_TEXTE(FrameChoixDestinatairesPlusieursEtudiants, "étudiants")
VT_TEXTE(FrameChoixDestinatairesAucunEtudiant, "aucun étudiant")
VT_TEXTE(EcrEnvoiMailAucunIntervenant, "aucun intervenant")
VT_TEXTE(SupConstEtudiant, "étudiant")
VT_TEXTE(SupConstPromotionMin, "promotion")

// What the rows are and who is addressed: 1 teachers, 2 students, 3 groups
// and their students, 4 diplomas and their students, 5 diplomas and their
// teachers, 6 rooms and their managers, 7 rooms and their teachers, 8
// reservation requests and the teachers who made them; 0 for none.
uint8_t ModeChoixDestinataires(const TDonneesPublipostage& donnees);

// The texts of the frame for a mode: the group box's caption (labels give
// their own wording), the caption of the rows' radio button, the scope
// buttons' captions with their counts, and the description of a scope.
std::string TitreChoixDestinataires(uint8_t mode, const TDonneesPublipostage& donnees, bool etiquettes);
std::string LibelleRessourcesChoix(uint8_t mode, bool deployee);
std::string LibellePorteeChoix(uint8_t mode, const TDonneesPublipostage& donnees, int32_t portee);
std::string DescriptionPorteeChoix(uint8_t mode, const TDonneesPublipostage& donnees, int32_t portee);

class TFrameChoixDestinataires : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameChoixDestinataires(QWidget* parent = nullptr, bool etiquettes = false);
  // The screen sets Mode first.
  void Initialiser(const TDonneesPublipostage* donnees, bool avecEmail, std::function<void()> surChangement);
  uint8_t Mode = 0;
  uint8_t Choix() const noexcept { return choix_; }
  int32_t Reduction() const noexcept { return reduction_; }

  QRadioButton* BoutonSelection() const noexcept { return selection_; }
  QRadioButton* BoutonExtraction() const noexcept { return extraction_; }
  QRadioButton* BoutonTout() const noexcept { return tout_; }
  QRadioButton* BoutonRessource() const noexcept { return ressource_; }
  QRadioButton* BoutonSousListe() const noexcept { return sousListe_; }
  QLabel* Descriptif() const noexcept { return descriptif_; }
  QGroupBox* Groupe() const noexcept { return groupe_; }

 private:
  bool PorteeActivable(int32_t portee) const;
  void ActiverPortees();
  void ChoisirPortee(uint8_t portee);
  void ChoisirRessources();
  void ChoisirSousListe();
  void Notifier();

  const TDonneesPublipostage* donnees_ = nullptr;
  bool avecEmail_ = false;
  bool etiquettes_;
  std::function<void()> surChangement_;
  uint8_t choix_ = 0;
  int32_t reduction_ = 0;
  QGroupBox* groupe_;
  QRadioButton *ressource_, *sousListe_, *selection_, *extraction_, *tout_;
  QWidget* panneauPortees_;
  QLabel* descriptif_;
};

// The merge's recipients with a tick each, grouped by kind under a heading.
class TFrameChoixDestinataireDirect : public TQLSkinFrame {
  Q_OBJECT
 public:
  explicit TFrameChoixDestinataireDirect(QWidget* parent = nullptr);
  ~TFrameChoixDestinataireDirect() override;
  void Initialiser(TInfosPublipostage* infos);
  // Every recipient whose row is unticked leaves the merge; those left.
  int32_t Appliquer();
  TQLSkinListe* Liste() const noexcept { return liste_; }
  // The rows shown: heading rows of each kind and recipients.
  int32_t NombreLignes() const;
  int32_t NombreLignesVisibles() const noexcept { return lignesVisibles_; }
  // Whether row i (0 the first, heading rows counted) is a ticked recipient.
  bool Coche(int32_t i) const;
  // A recipient row's tick turned over; a heading row stays as it is.
  void Basculer(int32_t i);

 private:
  struct TLigne {
    int32_t Genre;
    std::unique_ptr<TDestinataire> Destinataire;  // none on a heading row
    bool Coche = true;
  };
  void DessinerLigne(const QRect& rect, int32_t ligne, bool coche);
  TInfosPublipostage* infos_ = nullptr;
  std::vector<TLigne> lignes_;
  TQLSkinListe* liste_;
  int32_t lignesVisibles_ = 4;
};

}  // namespace vt
