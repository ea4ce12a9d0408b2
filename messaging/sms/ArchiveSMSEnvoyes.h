#pragma once
// The archive of sent SMS of the teachers' and the students' tabs: the SMS
// of a period flat or as a tree of month, class and recipient groups with
// their counts and costs, the grand total, the deletion of selected SMS, the
// update of their states from the gateway, and the provider's invoices.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "messaging/rules/ArchiveSMS.h"
#include "ui/lists/tabs/CompositionAffichage.h"

class QLabel;
class QPushButton;

namespace vt {

class TPlageJoursArchive;
class TQLSkinListe;

inline const TChaineRessource ArchiveSMS_Titre{"SupConstListeArchiveSMS", "SMS envoyés"};
VT_TEXTE(EcrListeArchiveSMSSupprimerSMSSelectionnes, "Supprimer les SMS sélectionnés")
VT_TEXTE(EcrListeArchiveSMSMajEtat, "Mettre à jour l'état des SMS")
VT_TEXTE(EcrListeArchiveSMSCoutTotal, "Coût total :")
VT_TEXTE(EcrListeArchiveSMSConsulterLesFactures, "Consulter les factures")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv0, "Liste des SMS")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv1, "Totaux par mois")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv2, "Totaux par classe")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv2bis, "Totaux par destinataire")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv3, "Totaux par destinataire")
VT_TEXTE(EcrListeArchiveSMSHintBtnNiv4, "Détail des SMS")
VT_TEXTE(EcrListeArchiveSMSInfosDerniereMajEtat1, "Dernière mise à jour de l'état des SMS : %s.")
VT_TEXTE(EcrListeArchiveSMSInfosDerniereMajEtat2, "Cliquez sur « %s » pour connaître l'état des SMS envoyés depuis.")
VT_TEXTE(EcrListeArchiveSMSMajEffectuee, "La mise à jour de l'état des SMS a été effectuée.")
VT_TEXTE(EcrListeArchiveSMSEtatsNonEnregistres,
         "L'état de certains SMS n'a pas pu être enregistré : la mise à jour est incomplète.")
VT_TEXTE(EcrListeArchiveSMSSuppressionIncomplete, "Un ou plusieurs des SMS sélectionnés n'ont pas pu être supprimés.")
VT_TEXTE(EcrListeArchiveSMSNoRNENonRenseigne,
         "Le numéro RNE de l'établissement n'est pas renseigné : les factures ne peuvent pas être consultées.")
VT_TEXTE(EcrListeArchiveSMSEnvoyeA, "SMS envoyé à %s")
VT_TEXTE(FicheFacturesSMSErreur, "Erreur de communication avec le serveur de factures SMS")
VT_TEXTE(FicheFacturesSMSRecherche, "Recherche du serveur de factures SMS en cours...")

// How the invoices are reached: whether an address answers, and the
// default browser opening one. Replaceable by the tests.
struct TPortFacturesSMS {
  std::function<bool(const std::string& adresse)> Repond;
  std::function<bool(const std::string& adresse)> Ouvrir;
};
TPortFacturesSMS& PortFacturesSMS();
// Whether the invoice page answers (a HEAD request, `delaiSecondes` at
// most, then a box says so), asked off the screens' thread under a wait
// window that can interrupt it.
bool PageFacturesSMSRepond(const std::string& adresse, int32_t delaiSecondes);
// The same within 30 s; the port's first member by default.
bool AdresseFacturesSMSRepond(const std::string& adresse);
// The invoice page of an establishment on a host; empty without host.
std::string AdresseFacturesSMS(const std::string& hote, const std::string& rne);
// Opens the first invoice address that answers, primary then fallback;
// the planner is told when neither does.
bool OuvrirFacturesSMS(const std::string& rne);

// The kind of the archive's columns in the column catalogue.
inline constexpr uint8_t SorteListeArchiveSMS = 29;

class TFicheListeArchiveSMS : public QWidget, public IAffichageListe {
  Q_OBJECT
 public:
  TFicheListeArchiveSMS(QWidget* parent, int32_t genre);
  ~TFicheListeArchiveSMS() override;

  int32_t GenreListe() const override { return 14; }
  std::vector<uint32_t> LireSelection() const override { return infos_.Selection; }
  int32_t NombreLignesDonnees() const override { return infos_.NombreLignes(); }
  void Actualiser(bool garderSelection) override;
  void Activer() override { Actualiser(true); }

  // A level button (0 to 3 for teachers, 0 to 4 for students; the button
  // without grouping is 0).
  void ChoisirNiveau(int32_t bouton);
  // The kept days of the period (the pickers list those of the planner's
  // selected weeks).
  void DefinirPeriode(TDateTime debut, TDateTime fin);
  void Trier(int32_t colonne);
  bool Supprimer();
  bool MettreAJourEtats();
  // What a cell of a shown row (from 0) says, as drawn.
  QString TexteCellule(int32_t ligne, int32_t colonne) const;
  bool ColonneAffichee(int32_t colonne) const;

  TInfosAffichageSMSEnvoyes& Infos() noexcept { return infos_; }
  TQLSkinListe* Liste() const noexcept { return liste_; }
  TPlageJoursArchive* Plage() const noexcept { return plage_; }
  QLabel* Total() const noexcept { return total_; }
  QLabel* InfosMaj() const noexcept { return infosMaj_; }
  QPushButton* BoutonSupprimer() const noexcept { return supprimer_; }
  QPushButton* BoutonMaj() const noexcept { return maj_; }
  QPushButton* BoutonFactures() const noexcept { return factures_; }

 private:
  void Remplir();
  void SelectionChangee();
  void DessinerCellule(int32_t colonne, int32_t aRow, const QRect& rect, bool selectionnee);
  std::vector<int32_t> Colonnes() const;
  int32_t genre_;
  TInfosAffichageSMSEnvoyes infos_;
  TQLSkinListe* liste_;
  TPlageJoursArchive* plage_;
  QLabel *titre_, *total_, *infosMaj_;
  QPushButton *supprimer_, *maj_, *factures_;
  bool remplissage_ = false;
};

void InstallerEcransArchiveSMS();

}  // namespace vt
