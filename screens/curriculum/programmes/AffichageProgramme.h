#pragma once
// The programmes of the one teacher selected in the teachers list (display
// "PROGRAMME" of the teachers tab): on the left his programmes and their
// contents, session by session, created, renamed, folded, reordered,
// duplicated and deleted in place; on the right his courses by teachers,
// subject and service down to each session with the content planned for
// it. A programme dropped on a course's service row is associated with that
// service. The programme picker offers the same programmes and "none".

#include <QWidget>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "screens/curriculum/rules/LignesProgrammes.h"
#include "screens/curriculum/rules/SeancesProgramme.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "ui/toolkit/forms/FormeArrondie.h"

class QLabel;
class QSplitter;

namespace vt {

class TQLSkinListe;
class TQLSkinPanelTitre;
class TQLbsSkinButton;
class TQLFlatBoutonImage;

VT_TEXTE(EcrAffProgrammeTitre, "Programmes")
VT_TEXTE(EcrAffProgrammeAucuneSelection, "Sélectionnez un seul enseignant pour voir ses programmes")
VT_TEXTE(EcrAffPRogrammeBoutonDeploiement, "Déployer ou replier tous les programmes")
VT_TEXTE(EcrAffProgrammeCliquezProgramme, "Cliquez ici pour créer un programme")
VT_TEXTE(EcrAffProgrammeSeanceHint, "Nombre de séances du contenu")
VT_TEXTE(EcrAffProgrammeOrdreHint, "Séances couvertes par le contenu")
VT_TEXTE(EcrAffProgrammeNbSeance, "Nb séances")
VT_TEXTE(EcrAffProgrammeDescriptionColonne, "Description")
VT_TEXTE(EcrAffProgrammePJColonne, "Pièces jointes")
VT_TEXTE(EcrAffProgrammeEleverAssociationCours, "Enlever l'association au cours")
VT_TEXTE(EcrAffProgrammeAjouterUnContenu, "Ajouter un contenu")
VT_TEXTE(EcrAffProgrammeAjouterUnContenuDessus, "Ajouter un contenu au-dessus")
VT_TEXTE(EcrAffProgrammeAjouterPlusieursContenu, "Ajouter plusieurs contenus...")
VT_TEXTE(EcrAffProgrammeMenuPopupInversionAvant, "Monter")
VT_TEXTE(EcrAffProgrammeMenuPopupInversionApres, "Descendre")
VT_TEXTE(EcrAffProgrammeTitreCreationNbContenu, "Création de contenus")
VT_TEXTE(EcrAffProgrammeLibelleCreationNbContenu, "Nombre de contenus à créer")
VT_TEXTE(EcrAffProgrammeVoulezVousSupprimerLeContenuSelec, "Voulez-vous supprimer la sélection ?")
VT_TEXTE(EcrAffProgrammeCertainsProgrammeOccupee, "Certains programmes sont associés à un service.")
VT_TEXTE(EcrAffProgrammeEnleverServiceAssocie, "Le service associé n'a pas pu être enlevé.")
VT_TEXTE(EcrAffProgrammeAucunServiceAssocie, "Aucun des programmes sélectionnés n'est associé à un cours : il n'y a pas d'association à enlever.")
VT_TEXTE(EcrAffProgrammeNomsContenuEpuises, "Aucun nom libre n'a été trouvé pour le nouveau contenu.")
VT_TEXTE(EcrAffProgrammeServiceTitre, "Services")
VT_TEXTE(EcrAffCoursDeRessourceCoursSeance, "Séance")
inline const TChaineRessource Programme_Et{"EcrAffCoursDeRessourceEt", "Ét."};
VT_TEXTE(EcrSelectionProgrammeCaption, "Choisir un programme")
VT_TEXTE(SupConstCe_nom_est_deja_dans_la_liste, "Ce nom est déjà dans la liste.")
inline const TChaineRessource Programme_ChampMalForme{"SupImportErreurChampMalForme", "Valeur mal formée"};
VT_TEXTE(EcrMenusProgramme, "Afficher les programmes")
inline const TChaineRessource Programme_Libelle{"SupConstLibelle", "Libellé"};
inline const TChaineRessource Programme_Numero{"SupConstNumero", "Numéro"};
inline const TChaineRessource Programme_Dupliquer{"SupConstDupliquer1", "Dupliquer"};
inline const TChaineRessource Programme_Supprimer{"EcrMenusSupprimerCours", "Supprimer"};
inline const TChaineRessource Programme_Enseignants{"SupConstEnseignants1", "Enseignants"};
inline const TChaineRessource Programme_Matiere{"SupConstMatière2", "Matière"};
inline const TChaineRessource Programme_Diplomes{"SupConstDiplomes2", "Diplômes"};
inline const TChaineRessource Programme_Salle{"SupConstSalle1", "Salle"};
inline const TChaineRessource Programme_Place{"SupConstPlace1", "Place"};
inline const TChaineRessource Programme_Duree{"SupConstDurée", "Durée"};
inline const TChaineRessource Programme_Contenu{"SupConstContenu1", "Contenu"};
inline const TChaineRessource Programme_Valider{"SupConstValider", "Valider"};
inline const TChaineRessource Programme_Fermer{"SupConstFermer", "Fermer"};

class TFicheAffichageProgramme;
class TFicheSelectionProgramme;

// The programme lists' column: draws the rows of the shared store and makes
// every in-place change; in selection mode only the folding works.
class TInfoColonneVTAffProgramme : public TInfoColonneVTClientGraphique {
 public:
  TInfoColonneVTAffProgramme(QWidget* proprietaire, const QString& hint, int32_t largeur, const char* identifiant,
                             bool modeSelection);
  void DessinerCellule(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void DessinerTitre(int32_t aCol, int32_t aRow, const QRect& rect, TListKvdDrawState etat) override;
  void Modifier(int32_t aCol, int32_t aRow, TypeToucheDeValidation& toucheFinale, bool& continuer) override;
  bool ModeSelection() const { return modeSelection_; }

 private:
  std::string Id() const { return Identifiant.Texte(); }
  void BasculerDeploiement(const TLigneProgramme& l);
  void ModifierLibelleProgramme(int32_t aCol, int32_t aRow, TypeToucheDeValidation& touche, bool& continuer);
  void ModifierDescriptionContenu(int32_t aCol, int32_t aRow, const TLigneProgramme& l);
  void ModifierNbSeanceContenu(int32_t aCol, int32_t aRow, const TLigneProgramme& l);
  void ActualiserProprietaire();

  QWidget* proprietaire_;
  bool modeSelection_;
};

// The right half: the courses of the teacher down to their sessions.
class TFicheAffichageProgrammeService : public QWidget {
  Q_OBJECT
 public:
  explicit TFicheAffichageProgrammeService(QWidget* parent);
  ~TFicheAffichageProgrammeService() override;
  static TFicheAffichageProgrammeService* Instance();
  // Rebuilt for the one teacher (0: empty).
  void Actualiser(uint32_t enseignant, const QString& libelle);
  void Dimensionner();
  // The row under a point of the screen (-1 outside the data rows) and
  // whether it is a course group row.
  int32_t LigneSousPointEcran(const QPoint& ecran) const;
  const TLigneSeanceService* LigneAffichee(int32_t ligne) const;
  bool PointSurListe(const QPoint& ecran) const;
  // A node row clicked (levels 0 to 2): its rows beneath shown or folded.
  void BasculerLigne(int32_t ligne);
  // The programme of a course group row chosen in the picker.
  void ChoisirProgrammeDuService(int32_t ligne);
  void CliquerNiveau(int32_t niveau);

  TQLSkinListe* Liste() const { return liste_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  const std::vector<TLigneSeanceService>& Lignes() const { return lignes_; }
  const std::set<uint32_t>& CoursSelectionnes() const { return coursSelectionnes_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  friend class TInfoColonneVTAffProgrammeService;
  void Remplir();
  // Session rows selected: their courses shown in the course sheet, every
  // shown session of those courses selected with them.
  void AfficherCoursSelectionnes();
  void SelectionnerSeancesDeLaFiche();
  TQLSkinPanelTitre* titre_;
  TQLSkinListe* liste_;
  std::vector<TLigneSeanceService> lignes_;
  // The courses whose sessions are selected; kept across rebuilds.
  std::set<uint32_t> coursSelectionnes_;
  std::vector<size_t> affichees_;
  uint32_t enseignant_ = 0;
  int32_t niveau_ = 4;
};

class TFicheAffichageProgramme : public QWidget, public IAffichageFiche {
  Q_OBJECT
 public:
  explicit TFicheAffichageProgramme(QWidget* parent);
  ~TFicheAffichageProgramme() override;
  static TFicheAffichageProgramme* Instance();

  QSize CalculerDimensions(TClasseTaille taille, const QRect& disponible, bool& sansSeparateur) override;
  void Disposer(TClasseTaille taille, const QRect&, const QRect& zone) override;
  void Afficher() override {}
  void Masquer() override;
  void Actualiser(int32_t code) override;

  // Rebuilt for these teachers (the list's selection in the program).
  void AfficherProfesseurs(const std::vector<uint32_t>& professeurs);
  void Rafraichir() { AfficherProfesseurs(professeurs_); }

  // The commands of the menu and the buttons.
  void Dupliquer();
  void Supprimer();
  void EnleverServiceAssocie();
  // 0 one content, 1 one above the row, 2 several (asked).
  void AjouterContenu(int32_t mode);
  void ModifierOrdre(int32_t pas);
  void BasculerTout();
  // The menu as it would open on the selection (entries in order).
  void PreparerMenu();

  TQLSkinListe* Liste() const { return liste_; }
  QLabel* Message() const { return message_; }
  TQLSkinPanelTitre* Titre() const { return titre_; }
  TFicheAffichageProgrammeService* Services() const { return services_; }
  TQLFlatBoutonImage* BoutonMonter() const { return monter_; }
  TQLFlatBoutonImage* BoutonDescendre() const { return descendre_; }
  const std::vector<uint32_t>& Professeurs() const { return professeurs_; }
  // The rows selected, from 1.
  std::vector<int32_t> LignesSelectionnees() const;
  void SelectionnerLignes(const std::vector<int32_t>& lignes);

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void DeclarerColonnes();
  void DimensionnerListe();
  void AjusterHauteursLignes();
  void MemoriserSelection();
  void RetablirSelection();
  void MettreAJourBoutonsOrdre();
  void SurSuppression();
  // Selects the rows of these (programme, content) pairs and remembers them.
  void Reselectionner(const std::vector<std::pair<uint32_t, uint32_t>>& paires);

  TQLSkinPanelTitre* titre_;
  QLabel* message_;
  QWidget* panelProgramme_;
  QSplitter* splitter_;
  TQLSkinListe* liste_;
  TFicheAffichageProgrammeService* services_;
  TQLFlatBoutonImage* monter_ = nullptr;
  TQLFlatBoutonImage* descendre_ = nullptr;
  std::vector<uint32_t> professeurs_;
  std::vector<std::pair<uint32_t, uint32_t>> memorisees_;
  bool unSeul_ = false;
};

// The picker of a programme of the rows last built, or "none".
class TFicheSelectionProgramme : public TQLSkinFormArrondie {
  Q_OBJECT
 public:
  explicit TFicheSelectionProgramme(QWidget* parent);
  ~TFicheSelectionProgramme() override;
  // 1 validated (programme: the chosen one, 0 for "none"), 2 cancelled.
  int32_t Executer(uint32_t& programme);
  // Shown rows recounted after a folding.
  void Rafraichir();
  void Preparer();
  void Dimensionner();
  TQLSkinListe* Liste() const { return liste_; }
  TQLbsSkinButton* Valider() const { return valider_; }
  uint32_t Choisi() const { return choisi_; }

 private:
  void SurSelection();
  TQLSkinListe* liste_;
  TQLbsSkinButton* valider_ = nullptr;
  TQLbsSkinButton* annuler_ = nullptr;
  uint32_t choisi_ = 0;
};

void InstallerAffichageProgramme();

}  // namespace vt
