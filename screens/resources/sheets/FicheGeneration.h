#pragma once
// The room-group sheet of the rooms tab: beside the room list, for the one
// room group selected there, its rooms (a red line per missing room) and the
// rooms that could join it, totally or partly free. Rooms move between the
// lists by button, double click or drag; every move is written at once. A
// button distributes the group's courses over its rooms for the processing
// weeks.

#include <QWidget>
#include <cstdint>
#include <vector>

#include "foundation/text/Textes.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QCheckBox;
class QLabel;

namespace vt {

class TQLSkinListe;
class TQLbsSkinButton;
class TQLSkinPanelTitre;

VT_TEXTE(EcrGenerSelectionnezUnGroupeDeSalles, "Sélectionnez un groupe de salles dans la liste.")
VT_TEXTE(EcrGenerSallesCouvrantTotalement, "Salles libres sur tous les cours du groupe")
VT_TEXTE(EcrGenerSallesCouvrantPartiellement, "Salles libres sur une partie des cours du groupe")
VT_TEXTE(EcrGenerAffecteesAuGroupe, "Salles affectées au groupe")
VT_TEXTE(EcrGenerSansDroitModifierSalles,
         "Vous n'avez pas le droit « Modifier les salles » : les salles du groupe ne peuvent pas être changées.")
inline const TChaineRessource Generation_Disponibles{"SupConstDisponibles1", "Disponibles"};
VT_TEXTE(SupConstRépartir_les_cours4, "Répartir les cours")
VT_TEXTE(EcrGenerSallesExtraites, "Salles extraites")
VT_TEXTE(EcrGenerSalleNecessaire, "Salle nécessaire")
VT_TEXTE(EcrGenerTitreGestionGroupeSalle, "gestion du groupe de salles")
VT_TEXTE(EcrGenerDepassementNBSalles, "Le groupe a déjà le nombre de salles qui lui est attribué.")
VT_TEXTE(EcrGenerInserablesDansGroupe, "Augmentez le nombre de salles du groupe pour en ajouter.")
VT_TEXTE(EcrGenerVoulezVousRepartirCours, "Voulez-vous répartir les cours du groupe sur ses salles")
VT_TEXTE(EcrGenerHintCapacite, "Capacité de la salle")
VT_TEXTE(EcrGenerHintOccupation, "Occupation annuelle de la salle")
VT_TEXTE(EcrGenerHintProtection, "Accès à la salle")
inline const TChaineRessource Generation_Cap{"SupConstCap.2", "Cap."};
inline const TChaineRessource Generation_Occ{"SupConstOcc.2", "Occ."};
inline const TChaineRessource Generation_Acces{"SupConstAccès2", "Accès"};
inline const TChaineRessource Generation_Traitement{"SupConstTraitement_en_cours...6", "Traitement en cours..."};

class TFicheGeneration : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheGeneration(QWidget* parent = nullptr);
  ~TFicheGeneration() override;

  // IAffichageFiche
  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect& disponible, const QRect& zone) override;
  void Afficher() override;
  void Masquer() override;
  void Actualiser(int32_t code) override;

  // The lists and buttons, for the tests and the program's self-tests.
  TQLSkinListe* ListeSallesDuGroupe() const { return groupe_; }
  TQLSkinListe* ListeSallesTotales() const { return totales_; }
  TQLSkinListe* ListeSallesPartielles() const { return partielles_; }
  TQLbsSkinButton* BtnGenerer() const { return generer_; }
  TQLbsSkinButton* BtnAjouterSalleTotale() const { return ajouterTotale_; }
  TQLbsSkinButton* BtnAjouterSallePartielle() const { return ajouterPartielle_; }
  TQLbsSkinButton* BtnSupprimerSalleTotale() const { return supprimer_; }
  QCheckBox* CheckBoxSallesExtraites() const { return extraites_; }
  QLabel* LabelMessageAucuneSelection() const { return message_; }
  QWidget* PanelGenererSalle() const { return panneau_; }
  QLabel* Fantome() const { return fantome_; }
  QLabel* ImageProtection() const { return imageProtection_; }
  // The room shown at a data row (1 for the first) of one of the lists.
  uint32_t SalleDeLigne(const TQLSkinListe* liste, int32_t ligne) const;

  // The operations behind the buttons and gestures.
  void AjouterSalleAuGroupe(TQLSkinListe* liste);
  void RetirerSalleDuGroupe();
  void Repartir();

 protected:
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  // The ghost shown at a point of the panel, green where a drop is taken.
  void MontrerFantome(QPoint point, bool vert);
  // False with the right to change rooms; otherwise says it is missing.
  bool RefuserSansDroit();
  void ActualiserGeneration();
  void OuvrirGeneration();
  void FermerGeneration();
  void ActualiserListesDisponibles(uint32_t salle, bool dansGroupe);
  void AfficherCompteurs();
  void ActualiserBoutons();
  void AppliquerGroupeDeSalles();
  void DeclarerColonnes(TQLSkinListe* liste, bool duGroupe);
  void AjusterColonnes();
  void Selectionner(TQLSkinListe* liste);
  bool GroupeFerme() const;
  uint32_t SalleSelectionnee(const TQLSkinListe* liste) const;

  TQLSkinPanelTitre* titre_ = nullptr;
  QLabel* protection_ = nullptr;
  // The red point beside the owner's name: the group is closed to the user.
  QLabel* imageProtection_ = nullptr;
  QLabel* message_ = nullptr;
  QWidget* panneau_ = nullptr;
  QLabel* titreGroupe_ = nullptr;
  QLabel* titreDispo_ = nullptr;
  QLabel* libreTotal_ = nullptr;
  QLabel* librePartiel_ = nullptr;
  TQLSkinListe* groupe_ = nullptr;
  TQLSkinListe* totales_ = nullptr;
  TQLSkinListe* partielles_ = nullptr;
  TQLbsSkinButton* generer_ = nullptr;
  TQLbsSkinButton* ajouterTotale_ = nullptr;
  TQLbsSkinButton* supprimer_ = nullptr;
  TQLbsSkinButton* ajouterPartielle_ = nullptr;
  QCheckBox* extraites_ = nullptr;
  QLabel* fantome_ = nullptr;
  std::vector<uint32_t> sallesTotales_, sallesPartielles_;
  uint32_t ressourceAffichee_ = 0;
  // A press that may become a drag once the pointer went far enough.
  QPoint debutGlisser_;
  TQLSkinListe* sourceGlisser_ = nullptr;
  // Raised by a double click or an empty slot's selection: the next drag is not one.
  bool gardeGlisser_ = false;
  QPixmap pointRouge_, pointVert_;
};

}  // namespace vt
