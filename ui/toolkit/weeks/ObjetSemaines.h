#pragma once
// The multi-editor control: n week editors stacked in a rounded panel, editor
// 1 at the bottom, each with a menu of shortcuts (all weeks, none, five named
// periods; or fill, empty and one week in two, three or four), a calendar
// list with its button and an information and a close button at the right.
// It relays the editors' events to its host with the editor's number. In the
// normal option a change of an editor starts validation: the other windows
// are disabled and the validate and cancel buttons blink until one is pressed.

#include <QPointer>
#include <QStyle>
#include <functional>
#include <string>
#include <vector>

#include "domain/weeks/RaccourcisSemaines.h"
#include "ui/toolkit/skin/DeclarationsControles.h"
#include "ui/toolkit/skin/PanelArrondi.h"
#include "ui/toolkit/skin/Skinnable.h"
#include "ui/toolkit/weeks/EditeurSemaines.h"

class QPushButton;

namespace vt {

class TQLbsSkinComboBox;

using TypeNotifyDomaineEvent = std::function<void(QObject* sender, int32_t numero)>;
using TypeBooleanNotifyEvent = std::function<bool(QObject* sender)>;
using TypeBoutonClickEvent = std::function<void(QObject* sender, TypeBoutonDomaine bouton)>;
using TChaineEventFils = std::function<std::string(QObject* sender, TQLSkinCustomDomaine* fils, int32_t cellule)>;

// How a host draws an entry of the calendar list: the entry's index, the
// rectangle of its text and its state (selected, under the pointer...).
using TDessinElementCalendrier =
    std::function<void(QPainter& p, int32_t index, const QRect& rectTexte, QStyle::State etat)>;

// A skin gives the border, the month colour, the separators' colour and
// the calendar button's picture, and reaches every editor.
class TQLSkinObjetDomaine : public TQLCustomPanelArrondi, public TSkinnableParCompagnon {
  Q_OBJECT
 public:
  explicit TQLSkinObjetDomaine(QWidget* parent = nullptr, THorloge horloge = HorlogeSysteme());
  ~TQLSkinObjetDomaine() override;

  // Editor i, 1-based (1 = the lowest); null outside 1..n.
  TQLSkinCustomDomaine* Domaine(int32_t i) const;
  QWidget* Separateur(int32_t i) const;
  void SetSeparateur(int32_t i, QWidget* controle);
  int32_t NombreDomaines() const noexcept { return int32_t(editeurs_.size()); }
  void SetNombreDomaines(int32_t n);

  void SetRaccourci(TypeBoutonDomaine bouton, const TypeDomaineHebdomadaire& domaine) {
    raccourcis_.SetDomaine(bouton, domaine);
  }
  void SetNomRaccourci(TypeBoutonDomaine bouton, const std::string& texte) { raccourcis_.SetNom(bouton, texte); }
  const TRaccourcisDomaine& Raccourcis() const noexcept { return raccourcis_; }

  TypeOptionDomaine OptionDomaine() const noexcept { return option_; }
  void SetOptionDomaine(TypeOptionDomaine o);
  TypeOrientationBoutons OrientationBoutons() const noexcept { return orientation_; }
  void SetOrientationBoutons(TypeOrientationBoutons o);
  const std::vector<std::string>& LibelleDomaines() const noexcept { return libelles_; }
  void SetLibelleDomaines(const std::vector<std::string>& liste);
  int32_t ItemIndexDomaines() const noexcept { return itemIndex_; }
  void SetItemIndexDomaines(int32_t i);
  TQLSkinCustomDomaine* EditeurCourant() const noexcept { return courant_; }

  int32_t NombreCalendriers() const noexcept { return nombreCalendriers_; }
  void SetNombreCalendriers(int32_t n);
  int32_t ItemIndexCalendriers() const noexcept { return indexCalendrier_; }
  void SetItemIndexCalendriers(int32_t i);
  TQLbsSkinComboBox* ListeCalendriers() const noexcept { return liste_; }
  // The calendar caption, kept out of view; a double click on it edits.
  QWidget* LegendeCalendrier() const noexcept { return legendeCalendrier_; }
  TQLFlatBoutonImage* BoutonCalendrier() const noexcept { return boutonCalendrier_; }

  TDateTime DatePremierJour() const noexcept { return premierJour_; }
  TDateTime DateDernierJour() const noexcept { return premierJour_ + 7.0 * nombreSemaines_ - 1; }
  void SetPremierJour(const std::string& texte);
  void SetDatePremierJour(TDateTime date);
  void SetDernierJour(const std::string& texte);
  int32_t NombreSemaines() const noexcept { return nombreSemaines_; }
  void SetNombreSemaines(int32_t n);
  bool InfosMois() const noexcept { return infosMois_; }
  void SetInfosMois(bool b);
  void SetFontInfosMois(const QFont& f);
  void SetFontNombres(const QFont& f);
  TCouleur CouleurFondMois() const noexcept { return couleurFondMois_; }
  void SetCouleurFondMois(TCouleur c);
  void SetAfficherTotal(bool b);
  void SetSur1Chiffre(bool b);
  void SetSemainesCalendaires(bool b);
  void SetCellHint(bool b);
  void SetAvecCouleursParametrables(bool b);
  void SetFeriesSurCroixSouples(bool b);
  void SetLeftDomaines(int32_t l);
  void SetEncadreNombreSemaines(bool b);
  // The bevels of every editor: none inside, raised outside at creation.
  TBiseau DomaineBevelInner() const noexcept { return biseauInterieurDomaines_; }
  void SetDomaineBevelInner(TBiseau b);
  TBiseau DomaineBevelOuter() const noexcept { return biseauExterieurDomaines_; }
  void SetDomaineBevelOuter(TBiseau b);
  bool AvecTraitSeparation() const noexcept { return avecTrait_; }
  void SetAvecTraitSeparation(bool b) { avecTrait_ = b; }
  bool AvecCopie() const noexcept { return avecCopie_; }
  void SetAvecCopie(bool b);
  bool InfoDomaineEnabled() const;
  void SetInfoDomaineEnabled(bool b);
  bool BoutonCalendrier2Enabled() const;
  void SetBoutonCalendrier2Enabled(bool b);
  bool ListeCalendrierEnabled() const;
  void SetListeCalendrierEnabled(bool b);
  void SetBoutonInfoHint(const std::string& texte);
  void SetSurClickInfoDomaine(std::function<void(QObject*)> f);
  void SetSurClickBoutonCloturer(std::function<void(QObject*)> f);

  // Weeks a screen points at for a moment, framed on every editor.
  const TypeDomaineHebdomadaire& SemainesSurlignees() const noexcept { return surlignees_; }
  void SetSemainesSurlignees(const TypeDomaineHebdomadaire& d);

  // The text an editor's button shows in the edition option.
  std::string TexteBoutonEdition(TQLSkinCustomDomaine* editeur) const;
  // The action of a menu item of that tag on the current editor.
  void ClickMenuDomaine(int32_t tag);
  // Editor 1 takes the weeks of editor 2.
  void AjusterDomaine();
  // Builds the clicked editor's menu for the option.
  void ConstruireMenu(TQLSkinCustomDomaine* editeur);

  // ---- Validation ----
  bool EnValidation() const noexcept { return enValidation_; }
  TypeDomaineHebdomadaire DomaineSauve() const noexcept { return domaineSauve_; }
  void DebuterValidation();
  void TerminerValidation();
  void ClickValider();
  void ClickAnnuler();
  QPushButton* BoutonValider() const noexcept { return valider_; }
  QPushButton* BoutonAnnuler() const noexcept { return annuler_; }
  TMinuterieHorloge& Clignotement() noexcept { return *clignotement_; }

  void Disposer();
  void DisposerDomaines();
  QWidget* Conteneur() const noexcept { return conteneur_; }
  QWidget* PanneauCalendrier() const noexcept { return panneauCalendrier_; }
  QWidget* PanneauInfo() const noexcept { return panneauInfo_; }
  QWidget* PanneauBoutons() const noexcept { return panneauBoutons_; }

  // ---- Events ----
  TypeBoutonClickEvent SurClickBoutonDomaine;
  TypeNotifyDomaineEvent SurPreModificationDomaine, SurPostModificationDomaine, SurSaisieValeurHorsInterval,
      SurChangeCalendrier;
  std::function<void(QObject*)> SurModificationLibelle, SurClickCalendrier, SurClickBoutonCalendrier2, SurClickEditer;
  // Draws the calendar list's entries when given; otherwise an entry's
  // text rectangle is filled and its text written 2 pixels in, at the top.
  TDessinElementCalendrier SurDrawItemCalendrier;
  TChaineEventFils SurAccederInfoFantome;
  TCelluleMouseMoveEvent SurCelluleMouseMove;
  TColorCellEvent SurCouleurCelluleInerte, SurCouleurCelluleActive;
  TypeBooleanNotifyEvent SurClickValider, SurClickAnnuler;
  std::function<void(QObject*)> SurPreValidationDomaine, SurPostValidationDomaine, SurPreAnnulationDomaine,
      SurPostAnnulationDomaine;

  // The colour of the separators between editors.
  TCouleur CouleurSeparateurs() const noexcept { return couleurSeparateurs_; }

 protected:
  VT_EVENEMENTS_QT(resize, paint);
  bool eventFilter(QObject* objet, QEvent* e) override;

 private:
  void AppliquerSkin(TQLbsSkinData* skin);
  int32_t NumeroDe(const TQLSkinCustomDomaine* editeur) const;
  void BrancherEditeur(TQLSkinCustomDomaine* editeur);
  void RelaisPre(int32_t k);
  void RelaisPost(int32_t k);
  void ChangementCalendrier();
  void AppliquerOption(TQLSkinCustomDomaine* editeur, bool libelles);
  void AjouterItems(QWidget* menu, const std::vector<TItemMenuDomaine>& items);

  THorloge horloge_;
  std::vector<TQLSkinCustomDomaine*> editeurs_;
  std::vector<QWidget*> separateurs_;
  TRaccourcisDomaine raccourcis_;
  TypeOptionDomaine option_ = OdNormal;
  TypeOrientationBoutons orientation_ = ObDroite;
  std::vector<std::string> libelles_;
  int32_t itemIndex_ = -1;
  TQLSkinCustomDomaine* courant_ = nullptr;
  int32_t nombreCalendriers_ = 0, indexCalendrier_ = -1;
  TDateTime premierJour_ = 0;
  int32_t nombreSemaines_ = 52;
  bool infosMois_ = true;
  TCouleur couleurFondMois_ = clBtnFace;
  bool afficherTotal_ = false, sur1Chiffre_ = false, semainesCalendaires_ = false, cellHint_ = false,
       couleursParametrables_ = false, feriesSurCroixSouples_ = true, encadre_ = true, avecTrait_ = true,
       avecCopie_ = false;
  int32_t leftDomaines_ = -1;
  TBiseau biseauInterieurDomaines_ = TBiseau::Aucun, biseauExterieurDomaines_ = TBiseau::Releve;
  std::function<void(QObject*)> surClickInfo_, surClickCloturer_;

  TKvdPanel* conteneur_ = nullptr;
  TKvdPanel* panneauInfo_ = nullptr;
  TQLFlatBoutonImage* boutonInfo_ = nullptr;
  TQLFlatBoutonImage* boutonCloturer_ = nullptr;
  TKvdPanel* panneauCalendrier_ = nullptr;
  TKvdPanel* legendeCalendrier_ = nullptr;
  TQLbsSkinComboBox* liste_ = nullptr;
  TQLFlatBoutonImage* boutonCalendrier_ = nullptr;
  TKvdPanel* panneauBoutons_ = nullptr;
  QPushButton* annuler_ = nullptr;
  QPushButton* valider_ = nullptr;
  TMinuterieHorloge* clignotement_ = nullptr;

  bool enValidation_ = false;
  TypeDomaineHebdomadaire domaineSauve_;
  TypeDomaineHebdomadaire surlignees_;
  std::vector<QPointer<QWidget>> fenetresDesactivees_;
  bool cligne_ = false;
  TCouleur couleurSeparateurs_ = clNoir;
};

}  // namespace vt
