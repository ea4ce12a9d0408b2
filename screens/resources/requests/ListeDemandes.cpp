#include "screens/resources/requests/ListeDemandes.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresLibelleHeure.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "base/users/Utilisateurs.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/typologies/SupTypologieCours.h"
#include "database/bases/NetBaseApplication.h"
#include "database/xi/Xi.h"
#include "domain/fiche/FicheCours.h"
#include "domain/sites/SingletonSites.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "screens/courses/fiche/FenetreFicheCours.h"
#include "screens/courses/typologies/DessinTypologie.h"
#include "screens/courses/typologies/Typologies.h"
#include "screens/planning/plannings/RechercheSallesLibres.h"
#include "screens/planning/plannings/TextesPlannings.h"
#include "screens/resources/DispositionTitre.h"
#include "screens/resources/lists/ColonnesRessources.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/DestinatairesDemandes.h"
#include "screens/resources/requests/DialoguesDemandes.h"
#include "screens/resources/requests/ImpressionDemandes.h"
#include "screens/selection/Confirmation.h"
#include "screens/selection/ControleNomme.h"
#include "screens/selection/SelectionDesLignes.h"
#include "ui/lists/columns/ApplicationColonnes.h"
#include "ui/lists/columns/EditeurColonnes.h"
#include "ui/lists/labels/DessinLibelles.h"
#include "ui/lists/labels/LibellesElements.h"
#include "ui/lists/labels/LibellesRessources.h"
#include "ui/lists/logic/LogiqueCalendriers.h"
#include "ui/lists/skin/ListeSkinnee.h"
#include "ui/lists/skin/MenuContextuel.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/CheckBox.h"
#include "ui/toolkit/forms/SaisieDate.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"
#include "ui/toolkit/skin/SkinPanelTitre.h"

namespace vt {

namespace demandes {
VT_TEXTE(EcrListeDemandeReservationValidee, "Validées")
VT_TEXTE(EcrListeDemandeReservationAnnulee, "Annulées")
VT_TEXTE(EcrListeDemandeReservationEnAttente, "En attente")
VT_TEXTE(EcrListeDemandeReservationEnAttenteRefusee, "Refusées")
VT_TEXTE(EcrListeCoursHintDuree, "Durée")
VT_TEXTE(EcrListeDemandeHintComparaison, "Comparaison des salles demandées et affectées")
VT_TEXTE(InfoColonneVTDemandeReservationMessageConfirmation, "Que voulez-vous faire de cette demande ?")
VT_TEXTE(InfoColonneVTDemandeReservationValiderDemande, "Valider la demande")
VT_TEXTE(InfoColonneVTDemandeReservationRefuserDemande, "Refuser la demande")
VT_TEXTE(InfoColonneVTDemandeReservationImpossibleValider, "La demande n'a pas pu être validée.")
VT_TEXTE(EcrParametresDemandeReservationTitre, "Paramètres de la liste des demandes")
}  // namespace demandes

using namespace demandes;

namespace {

const TChaineRessource ListeDemandes_Titre{"SupConstDemandeReservation", "Demandes de réservation"};
const TChaineRessource ListeDemandes_Personnaliser{"SupConstPersonnaliserLesColonnesDeLaListe",
                                                   "Personnaliser les colonnes de la liste"};

constexpr TCouleur VertDemande = 0x008000;   // $BBGGRR
constexpr TCouleur RougeDemande = 0x0000FF;
constexpr TCouleur NoirDemande = 0x000000;

uint8_t ClasseLargeurDemandes() {
  const auto& p = PortsEditeurColonnes().ClasseLargeur;
  return p ? p() : 0;
}

QString DateCourteDemande(double date) { return date != 0 ? DateQt(date).toString("dd/MM/yyyy") : QString(); }

QString TexteDureeDemande(const TypeDemandeReservationXi& d) { return Q(LibelleHeure(2 * d.DureeDemande)); }

QString TexteSemaineDemande(const TypeDemandeReservationXi& d) {
  if ((d.DomaineDemande & TypeDomaineHebdomadaire::MasqueSemaines) == 0) return {};
  std::string t;
  LibelleSemaine(PremiereSemaineDomaine(TypeDomaineHebdomadaire::DepuisEntier64(d.DomaineDemande)), t);
  return Q(t);
}

QString TexteTypologieDemande(const TypeDemandeReservationXi& d) {
  if (d.Typologie == 0) return {};
  std::string nom;
  NomTypologieCours(d.Typologie, nom);
  return Q(LibelleTypologieNom(nom, true, true));
}

QString TexteMatiereDemande(const TypeDemandeReservationXi& d) {
  return d.Matiere ? Q(LibelleSelonAffichage(CR_Matieres, d.Matiere, GA_Liste)) : QString();
}

}  // namespace

std::string IdentifiantColonneDemande(uint8_t numero) {
  const std::vector<std::string_view>& ids = IdentifiantsDeLaSorte(SorteListeDemandes);
  return numero < ids.size() ? std::string(ids[numero]) : std::string();
}

// ---- Columns ---------------------------------------------------------------------------------

TInfoColonneVTDemandeReservation::TInfoColonneVTDemandeReservation(TFicheListeDemandeReservation* fiche,
                                                                   bool modifiable, const QString& libelle,
                                                                   uint8_t numero)
    : TInfoColonneVTClientGraphique(TypeChaineCourte30::De(IdentifiantColonneDemande(numero)), 60, libelle),
      NumeroColonne(numero),
      fiche_(fiche) {
  Modifiable = modifiable;
  if (auto d = RechercherDefinitionColonne(SorteListeDemandes, IdentifiantColonneDemande(numero))) {
    Definition = *d;
    Largeur = d->Largeurs[0] > 0 ? d->Largeurs[0] : Largeur;
  } else {
    Definition = DefinitionVide(SorteListeDemandes, IdentifiantColonneDemande(numero));
  }
}

void TInfoColonneVTDemandeReservation::DessinerTitre(int32_t, int32_t aRow, const QRect& rect, TListKvdDrawState) {
  DessinerTitreTexte(aRow, rect, Definition);
}

void TInfoColonneVTDemandeReservation::DessinerCellule(int32_t, int32_t aRow, const QRect& rect,
                                                       TListKvdDrawState etat) {
  QPainter* p = Peintre();
  if (!p || !fiche_) return;
  const TypeAffichageListeDemandeReservation* l = fiche_->LigneDeLaListe(aRow);
  if (!l) return;
  const TypeDemandeReservationXi& d = l->Copie;
  const bool selectionnee = etat.Contient(TListKvdDrawStateItem::gdSelected);
  // The cells the user may change keep the list's own background.
  const bool fond = !((NumeroColonne == 15 || NumeroColonne == 16) && l->Traitable);
  auto texte = [&](const QString& t, Qt::Alignment a = Qt::AlignLeft) { DessinerTexte(rect, etat, fond, a, t); };
  switch (NumeroColonne) {
    case 1: texte(DateCourteDemande(d.DateDemande)); return;
    case 2: texte(Q(LibelleEnseignantSelonAffichage(d.Demandeur, GA_Liste))); return;
    case 3: texte(TexteDureeDemande(d), Qt::AlignRight); return;
    case 4: texte(TexteSemaineDemande(d)); return;
    case 5:
      DessinerTexteCouleur(rect, etat, fond, Qt::AlignLeft, Q(TexteDisponibilite(d)), !selectionnee,
                           d.EtatLorsDemande == uint8_t(TypeEtatLorsDemande::eld_Libre) ? VertDemande : RougeDemande);
      return;
    case 6: {
      if (!selectionnee) p->fillRect(rect, VersQColor(CouleurFond()));
      if (d.Typologie == 0) return;
      TypeTypologieCoursXi t{};
      if (!TTypologieCours::Lire(d.Typologie, t)) return;
      p->save();
      p->setBrush(p->pen().color());
      DessinerCelluleTypologie(*p, rect, TexteTypologieDemande(d), t.Couleur, Qt::AlignLeft | Qt::AlignVCenter, 0);
      p->restore();
      return;
    }
    case 7: texte(Q(l->Regroupements)); return;
    case 8:
      if (!selectionnee) p->fillRect(rect, VersQColor(CouleurFond()));
      if (d.Matiere == 0) return;
      p->save();
      p->setBrush(Qt::NoBrush);
      DessinerLibelleElement(*p, rect, FormatAffichageUtilisateur(CR_Matieres, GA_Liste), Qt::AlignLeft, 0, false,
                             d.Matiere, 0);
      p->restore();
      return;
    case 9: texte(d.Effectif ? QString::number(d.Effectif) : QString(), Qt::AlignRight); return;
    case 10: texte(Q(l->Familles)); return;
    case 11: {
      DessinerTexte(rect, etat, fond, Qt::AlignLeft, QString());
      if (d.Site == 0) return;
      const int32_t h = rect.height() - 6;
      QRect zone(rect.left() + 3, rect.top() + 3, h, h);
      p->save();
      p->setBrush(VersQColor(TCouleur(Sites().CouleurSite(d.Site))));
      p->setPen(Qt::black);
      QPolygon triangle;
      triangle << zone.bottomLeft() << QPoint(zone.left() + (zone.width() + 1) / 2, zone.top()) << zone.bottomRight();
      p->drawPolygon(triangle);
      p->restore();
      DessinerTexte(rect.adjusted(h + 4, 0, 0, 0), etat, false, Qt::AlignLeft, Q(Sites().NomSite(d.Site)));
      return;
    }
    case 12: {
      DessinerTexte(rect, etat, fond, Qt::AlignLeft, QString());
      QRect zone = rect;
      for (size_t i = 0; i < l->LibellesSalles.size(); ++i) {
        if (i > 0) DessinerTexteEtAvancer(zone, etat, false, Qt::AlignLeft, ",", !selectionnee, NoirDemande);
        const bool libre = l->EtatsSalles[i] == 0;
        DessinerTexteEtAvancer(zone, etat, false, Qt::AlignLeft, Q(l->LibellesSalles[i]), !selectionnee,
                               libre ? VertDemande : RougeDemande);
      }
      return;
    }
    case 13: {
      DessinerTexte(rect, etat, fond, Qt::AlignRight, QString());
      if (l->Comparaison == 0) return;
      const QImage image =
          ImageColonne(l->Comparaison == 1 ? "ReservationSalleDemandeeAffectee" : "ReservationSalleAffectee");
      if (!image.isNull()) DessinerCentree(rect, image);
      return;
    }
    case 14: texte(Q(l->SallesAffectees)); return;
    case 15: texte(Q(l->Destinataires)); return;
    case 16: texte(Q(LibelleEtatDemande(d.EtatDemande))); return;
    case 17: {
      DessinerTexte(rect, etat, fond, Qt::AlignRight, QString());
      if (d.Cours == 0) return;
      const QImage image = ImageColonne("FicheCours");
      if (!image.isNull()) DessinerCentree(rect, image);
      return;
    }
    case 18:
      texte(d.EtatDemande != uint8_t(TypeEtat::tdrDemandeAttente) ? DateCourteDemande(d.DateReponse) : QString());
      return;
    case 19: texte(Q(TexteTraiteePar(d))); return;
    default: return;
  }
}

void TInfoColonneVTDemandeReservation::Modifier(int32_t, int32_t aRow, TypeToucheDeValidation&, bool& continuer) {
  continuer = false;
  if (!fiche_) return;
  const TypeAffichageListeDemandeReservation* l = fiche_->LigneDeLaListe(aRow);
  if (!l || !l->Traitable) return;
  const uint32_t demande = l->Demande;
  if (NumeroColonne == 15) fiche_->ChoisirDestinataires(demande);
  else if (NumeroColonne == 16) fiche_->ValiderOuRefuser(demande);
}

// ---- The frame ---------------------------------------------------------------------------------

TFicheListeDemandeReservation::TFicheListeDemandeReservation(QWidget* parent)
    : QWidget(parent), table_(std::make_unique<TAffichageListeDemandeReservation>()) {
  setObjectName("FicheListeDemandeReservation");
  titre_ = Nomme(new TQLSkinPanelTitre(this), "PanelTitreDemandeReservation");
  titre_->SetTypeTitre(EnumTypeTitre::TT_Principal);
  titre_->SetBoutonConfiguration(true);
  titre_->SetHintIcone(Q(EcrParametresDemandeReservationTitre));
  titre_->SetBoutonAide(true);
  titre_->SetIdentifiantAide("MFicheDemandeReservation");
  titre_->SetCaption(Q(ListeDemandes_Titre));
  titre_->OnConfigurationClick = [this](QObject*) { OuvrirParametres(); };
  const TChaineRessource* libelles[4] = {&EcrListeDemandeReservationValidee, &EcrListeDemandeReservationAnnulee,
                                         &EcrListeDemandeReservationEnAttente,
                                         &EcrListeDemandeReservationEnAttenteRefusee};
  const char* noms[4] = {"QLSkinCheckBox1Validees", "QLSkinCheckBox2Annulees", "QLSkinCheckBox4EnAttente",
                         "QLSkinCheckBox5Refusee"};
  const uint8_t bits[4] = {BitValidee, BitAnnulee, BitEnAttente, BitRefusee};
  for (int i = 0; i < 4; ++i) {
    auto* c = Nomme(new TQLSkinCheckBox(titre_), noms[i]);
    c->SetCaption(Q(*libelles[i]));
    c->SetAutoSize(true);
    const uint8_t bit = bits[i];
    c->OnClick = [this, c, bit](QObject*) { CocherEtat(bit, c->Checked()); };
    cases_[size_t(i)] = c;
  }
  liste_ = Nomme(new TQLSkinListe(this), "ListeDemandeReservation");
  liste_->SetAvecBouton(TBoutonListe::Cle, true);
  liste_->SetNombreTris(1);
  TKvdStringList* l = liste_->Liste();
  l->SetDefaultRowHeight(19);
  l->SetFixedRows(1);
  l->SetOptions({TListOption::goFixedHorzLine, TListOption::goFixedVertLine, TListOption::goHorzLine,
                 TListOption::goVertLine, TListOption::goRangeSelect, TListOption::goColSizing,
                 TListOption::goColMoving, TListOption::goThumbTracking});
  l->Editable = true;
  l->ShowKvdHint = true;
  liste_->MenuContextuel()->AjouterElements({3, 27, 28});
  // Rows come from the table: painting reads no request record.
  liste_->SurAccederAuPremier = [this](TQLSkinListe*, TListCoord c) { return LigneDeLaListe(c.Y) != nullptr; };
  liste_->SurAvancer = liste_->SurAccederAuPremier;
  liste_->SurSelection = [this](TQLSkinListe*) { SelectionChangee(); };
  liste_->SurSuppression = [this](TQLSkinListe*) { SupprimerDemandesSelectionnees(); };
  liste_->SurAccederInfoFantome = [this](TQLSkinListe* s, int32_t, int32_t ligne) {
    const TypeAffichageListeDemandeReservation* r = LigneDeLaListe(ligne);
    (void)s;
    return r ? Q(TexteDisponibilite(r->Copie)) : QString();
  };
  liste_->SurTrierColonnes = [this](TQLSkinListe*, TypeTrisChanges) { Trier(); };
  // The title rows follow a horizontal scroll at once.
  liste_->OnTopLeftChanged = [](TQLSkinListe* s) {
    TKvdStringList* l = s->Liste();
    for (int32_t r = 0; r < l->FixedRows(); ++r) l->InvaliderLigne(r);
  };
  liste_->SurAfficherInfos = [this](TQLSkinListe*) { AfficherInfos(); };
  liste_->SurTailleColonneChangee = [](TQLSkinListe* s, int32_t n) {
    auto d = RechercherDefinitionColonne(SorteListeDemandes, s->IdentifiantColonne(n).toStdString());
    if (!d) return;
    d->Largeurs[std::min<uint8_t>(ClasseLargeurDemandes(), 6)] = s->LargeurColonne(n);
    ModifierDefinitionColonne(*d);
  };
  liste_->OnColumnMoved = [](TQLSkinListe* s, int32_t, int32_t) { ReporterRangsColonnes(SorteListeDemandes, *s); };
  liste_->SurAccederHint = [this](TQLSkinListe* s, uint32_t colonne, uint32_t ligne, QString& nomCol, int32_t&) {
    nomCol = s->IdentifiantColonneAffichee(int32_t(colonne) + 1);
    auto* c = dynamic_cast<TInfoColonneVTDemandeReservation*>(s->Liste()->ColonneALaPosition(int32_t(colonne)));
    const TypeAffichageListeDemandeReservation* r = LigneDeLaListe(int32_t(ligne));
    return c && r ? TexteHint(c->NumeroColonne, *r) : QString();
  };
  liste_->SetHintBoutonCle(Q(ListeDemandes_Personnaliser));
  BrancherEditeurColonnes(*liste_, SorteListeDemandes, [this] {
    InitialiserColonnes(true);
    Actualiser(false);
  });
}

TFicheListeDemandeReservation::~TFicheListeDemandeReservation() {
  // The sheet showed the requests' courses.
  MasquerFicheCours();
}

TFicheListeDemandeReservation* TFicheListeDemandeReservation::Courante() {
  return dynamic_cast<TFicheListeDemandeReservation*>(AffichageListeCourant());
}

const TypeAffichageListeDemandeReservation* TFicheListeDemandeReservation::LigneDeLaListe(int32_t ligneListe) const {
  return table_->Ligne(int64_t(ligneListe) - liste_->Liste()->FixedRows() + 1);
}

int32_t TFicheListeDemandeReservation::NombreLignesDonnees() const { return int32_t(table_->Nombre()); }

std::vector<uint32_t> TFicheListeDemandeReservation::LireSelection() const {
  return ElementsDesLignesSelectionnees(*liste_, [this](uint32_t ligne) -> uint32_t {
    const TypeAffichageListeDemandeReservation* l = table_->Ligne(ligne);
    return l ? l->Demande : 0;
  });
}

void TFicheListeDemandeReservation::SelectionnerElements(const std::vector<uint32_t>& demandes) {
  if (table_->Nombre() == 0) return;
  SelectionnerLignesDesElements(*liste_, demandes, [this](uint32_t n) -> uint32_t {
    TypeDemandeReservationXi d{};
    uint32_t position = 0;
    return LireDemandeReservation(n, d) && d.Extrait && table_->PositionDemande(n, position) ? position : 0;
  });
}

void TFicheListeDemandeReservation::SelectionnerLignes(const std::vector<int32_t>& lignes) {
  SelectionnerSeulesLignes(*liste_, lignes);
}

void TFicheListeDemandeReservation::Activer() {
  // Only an administrator deletes requests.
  if (!UtilisateurCourantEstAdministrateur()) {
    liste_->SurSuppression = nullptr;
    liste_->SurAccederInfoFantome = nullptr;
  }
  TKvdOptions options{TKvdOption::AvecMultiSelec, TKvdOption::AvecModification};
  if (UtilisateurCourantEstAdministrateur()) options.Inclure(TKvdOption::AvecSuppression);
  liste_->Liste()->SetKvdOptions(options);
  const bool visible = !liste_->isHidden();
  liste_->hide();
  liste_->SupprimerColonnes();
  for (uint8_t n = 1; n <= NombreColonnesDemandes; ++n) {
    if (n == 11 && !Sites().AvecSites()) continue;
    const QString libelle = n == 3 ? Q(EcrListeCoursHintDuree) : n == 13 ? Q(EcrListeDemandeHintComparaison) : QString();
    liste_->AjouterInfoColonne(new TInfoColonneVTDemandeReservation(this, n >= 15, libelle, n));
  }
  InitialiserColonnes(false);
  if (visible) liste_->show();
  // Reached by its tab, the list is only activated: its state boxes and
  // rows are set here, or they would keep their unticked, empty start.
  Actualiser(false);
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : ListerCoursDesDemandes(InfosListe(GenreListeDemandes).Selection))
    FicheCours().ChargerCours(c, true, true);
  AfficherFicheCours(true);
}

void TFicheListeDemandeReservation::InitialiserColonnes(bool garder) {
  if (!garder) AppliquerTableColonnes(*liste_, SorteListeDemandes, ClasseLargeurDemandes());
  TypeEtatsEcransParametres& e = EtatsEcransParametres();
  auto affichee = [this](uint32_t numero) {
    const QString id = Q(IdentifiantColonneDemande(uint8_t(numero)));
    return !id.isEmpty() && liste_->IndiceColonne(id) >= 0 && liste_->EstColonneVisible(id);
  };
  // A sort on a column no longer shown falls back on the requester.
  if (!affichee(e.TriDemandesReservation)) e.TriDemandesReservation = 2;
  if (!EstColonneAffichee(SorteImpressionDemandes, IdentifiantColonneDemande(uint8_t(e.TriImpressionDemandesReservation))))
    e.TriImpressionDemandesReservation = 2;
  liste_->SetColonneTri(1, Q(IdentifiantColonneDemande(uint8_t(e.TriDemandesReservation))));
  table_->DefinirTri(uint8_t(e.TriDemandesReservation));
}

void TFicheListeDemandeReservation::Actualiser(bool actualiserFiche) {
  const uint8_t etats = ParametresUtilisateur().EtatsDemandesAffiches();
  const uint8_t bits[4] = {BitValidee, BitAnnulee, BitEnAttente, BitRefusee};
  for (int i = 0; i < 4; ++i) cases_[size_t(i)]->SetCheckedSansNotification((etats & bits[i]) != 0);
  table_->DefinirTri(uint8_t(EtatsEcransParametres().TriDemandesReservation));
  table_->Remplir(etats, ParametresUtilisateur().OptionDemandesReservation() == 1, false,
                  UtilisateurCourantDestinataire());
  const TKvdStringList* l = liste_->Liste();
  liste_->InitialiserNombreLignes(int32_t(table_->Nombre()), 2, std::max(1, l->LigneHaut() - l->FixedRows() + 1));
  liste_->ViderSelection();
  SelectionnerElements(InfosListe(GenreListeDemandes).Selection);
  AfficherInfos();
  if (actualiserFiche) SelectionChangee();
}

void TFicheListeDemandeReservation::SelectionChangee() {
  NoterSelectionListe(GenreListeDemandes, LireSelection());
  FicheCours().Initialiser(ParametresUtilisateur().SemainesSelectionnees());
  for (uint32_t c : ListerCoursDesDemandes(InfosListe(GenreListeDemandes).Selection))
    FicheCours().ChargerCours(c, true, true);
  ActualiserAffichageCourant(false, true, true, 0);
  AfficherFicheCours(true);
}

uint32_t TFicheListeDemandeReservation::NombreLignesDemandes(int genre) const {
  switch (genre) {
    case 1: return table_->NombreCorrespondant();
    case 2: return table_->Nombre();
    default: return 0;
  }
}

void TFicheListeDemandeReservation::AfficherInfos() {
  if (!XiDemandeReservation) return;
  titre_->SetCaption(Q(ListeDemandes_Titre));
  liste_->LibelleExtraction().SetCaption(QString("%1 / %2   (%3)")
                                             .arg(table_->Nombre())
                                             .arg(table_->NombreCorrespondant())
                                             .arg(XiNombre(XiDemandeReservation)));
}

void TFicheListeDemandeReservation::Trier() {
  const uint8_t n = uint8_t(NumeroColonne(SorteListeDemandes, liste_->GetColonneTri(1).toStdString()));
  table_->DefinirTri(n);
  EtatsEcransParametres().TriDemandesReservation = n;
  SelectionnerElements(InfosListe(GenreListeDemandes).Selection);
}

void TFicheListeDemandeReservation::CocherEtat(uint8_t bit, bool coche) {
  uint8_t etats = ParametresUtilisateur().EtatsDemandesAffiches();
  etats = coche ? uint8_t(etats | bit) : uint8_t(etats & ~bit);
  ParametresUtilisateur().DefinirEtatsDemandesAffiches(etats);
  Actualiser(true);
}

void TFicheListeDemandeReservation::SupprimerDemandesSelectionnees() {
  if (!UtilisateurCourantEstAdministrateur()) return;
  if (!SupprimerDemandesAvecConfirmation(LireSelection())) return;
  SignalerModificationBase();
  Actualiser(true);
}

void TFicheListeDemandeReservation::SelectionnerToutesDemandes() {
  liste_->ViderSelection();
  for (uint32_t i = 1; i <= table_->Nombre(); ++i) liste_->AjouterSelection(i);
  NoterSelectionListe(GenreListeDemandes, LireSelection());
  Actualiser(true);
}

void TFicheListeDemandeReservation::OuvrirParametres() {
  uint8_t etats = ParametresUtilisateur().EtatsDemandesAffiches();
  uint8_t miennes = ParametresUtilisateur().OptionDemandesReservation();
  ExecuterParametresListeDemandes(window(), miennes, etats);
  ParametresUtilisateur().DefinirEtatsDemandesAffiches(etats);
  ParametresUtilisateur().DefinirOptionDemandesReservation(miennes);
  ActualiserAffichageCourant(true, true, true, 0);
}

void TFicheListeDemandeReservation::ValiderOuRefuser(uint32_t demande) {
  uint32_t position = 0;
  const TypeAffichageListeDemandeReservation* l =
      table_->PositionDemande(demande, position) ? table_->Ligne(position) : nullptr;
  if (!l || !l->Traitable) return;
  bool valider = true, refuser = false;
  const int32_t reponse = DemanderConfirmationAvecDeuxChoix(
      InfoColonneVTDemandeReservationMessageConfirmation.Texte(),
      " " + InfoColonneVTDemandeReservationValiderDemande.Texte(),
      " " + InfoColonneVTDemandeReservationRefuserDemande.Texte(), true, true, true, valider, refuser);
  if (reponse != BD_ReponseOui) return;
  RepondreAuxDemandes({demande}, valider);
  table_->ActualiserDemandes({demande});
  SelectionnerElements(InfosListe(GenreListeDemandes).Selection);
  liste_->Liste()->viewport()->update();
}

void TFicheListeDemandeReservation::ChoisirDestinataires(uint32_t demande) { ChoisirDestinatairesDemandes({demande}); }

QString TFicheListeDemandeReservation::TexteHint(uint8_t numero, const TypeAffichageListeDemandeReservation& l) const {
  return TexteColonneDemande(numero, l);
}

QString TexteColonneDemande(uint8_t numero, const TypeAffichageListeDemandeReservation& l) {
  const TypeDemandeReservationXi& d = l.Copie;
  switch (numero) {
    case 1: return DateCourteDemande(d.DateDemande);
    case 2: return Q(LibelleEnseignantSelonAffichage(d.Demandeur, GA_Liste));
    case 3: return TexteDureeDemande(d);
    case 4: return TexteSemaineDemande(d);
    case 5: return Q(TexteDisponibilite(d));
    case 6: return TexteTypologieDemande(d);
    case 7: return Q(l.Regroupements);
    case 8: return TexteMatiereDemande(d);
    case 9: return QString::number(d.Effectif);
    case 10: return Q(l.Familles);
    case 11: return d.Site ? Q(Sites().NomSite(d.Site)) : QString();
    case 12: return Q(l.SallesDemandees);
    case 13: return Q(LibelleComparaisonSalles(l.Comparaison));
    case 14: return Q(l.SallesAffectees);
    case 15: return Q(l.Destinataires);
    case 16: return Q(LibelleEtatDemande(d.EtatDemande));
    case 18: return d.EtatDemande != uint8_t(TypeEtat::tdrDemandeAttente) ? DateCourteDemande(d.DateReponse) : QString();
    case 19: return Q(TexteTraiteePar(d));
    default: return {};
  }
}

void TFicheListeDemandeReservation::Disposer(const TDimensionsListe& dimensions, QRect& zone) {
  AjusterListeAuxDimensions(*liste_, SorteListeDemandes, dimensions, zone);
  setGeometry(zone);
}

void TFicheListeDemandeReservation::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const int32_t hauteurTitre = PlacerTitreEnHaut(*titre_, size());
  // The state boxes from 180 pixels on, 10 apart; hidden when they do not fit.
  int32_t x = 180;
  for (TQLSkinCheckBox* c : cases_) {
    c->adjustSize();
    c->move(x, std::max(0, (hauteurTitre - c->height()) / 2));
    x += c->width() + 10;
  }
  const bool voir = cases_[3]->geometry().right() + 50 < width();
  for (TQLSkinCheckBox* c : cases_) c->setVisible(voir);
  liste_->setGeometry(0, hauteurTitre + 6, width(), std::max(0, height() - hauteurTitre - 6));
}

// ---- Commands ---------------------------------------------------------------------------------

namespace {
std::vector<uint32_t> SelectionDemandes() { return InfosListe(GenreListeDemandes).Selection; }
// The requests a command of the "Demandes" menu acts on: the selected ones;
// with none, the planner is told to select one, the command doing nothing.
std::vector<uint32_t> DemandesDeLaCommande() {
  std::vector<uint32_t> s = SelectionDemandes();
  if (s.empty()) AfficherInformation(EcrLibreAucuneSelectionDemandeReservation.Texte());
  return s;
}
void ActualiserListeDemandes() {
  if (TFicheListeDemandeReservation* l = TFicheListeDemandeReservation::Courante()) l->Actualiser(true);
  else ActualiserAffichageCourant(true, true, true, 0);
}

// When the service took none of the selected requests: the planner is told
// why. A request once answered keeps its state and loses its course for
// good, so every command on it is refused; otherwise the command's own text.
void DireAucuneDemandeTraitee(const std::vector<uint32_t>& demandes, const TChaineRessource& sinon) {
  const bool repondues = !demandes.empty() && std::none_of(demandes.begin(), demandes.end(), DemandeEstEnAttente);
  AfficherInformation(repondues ? EcrListeDemandeReservationDejaRepondues.Texte() : sinon.Texte());
}
}  // namespace

void ModifierDestinatairesDemandesSelection() {
  const std::vector<uint32_t> s = DemandesDeLaCommande();
  if (!s.empty()) ChoisirDestinatairesDemandes(s);
}

void RepondreAuxDemandes(const std::vector<uint32_t>& demandes, bool valider) {
  uint32_t nombre = 0;
  ModifierEtatDemandesParService(demandes, nombre,
                                 valider ? TypeEtat::tdrDemandeValidee : TypeEtat::tdrDemandeRefusee,
                                 LireLoginCourant());
  if (nombre != 0) return;
  if (valider) AfficherInformation(InfoColonneVTDemandeReservationImpossibleValider.Texte());
  else DireAucuneDemandeTraitee(demandes, EcrListeDemandeReservationImpossibleRefuser);
}

void ChangerEtatDemandesSelection(bool valider) {
  const std::vector<uint32_t> s = DemandesDeLaCommande();
  if (s.empty()) return;
  RepondreAuxDemandes(s, valider);
  ActualiserListeDemandes();
}

void CopierSallesDemandesSelection() {
  const std::vector<uint32_t> s = DemandesDeLaCommande();
  if (s.empty()) return;
  uint32_t nombre = 0;
  CopierSallesDemandesParService(s, nombre);
  if (nombre == 0) DireAucuneDemandeTraitee(s, EcrListeDemandeReservationSallesNonAffectees);
  ActualiserListeDemandes();
}

void CreerCoursDemandesSelection() {
  const std::vector<uint32_t> s = DemandesDeLaCommande();
  if (s.empty()) return;
  std::vector<uint32_t> crees;
  CreerCoursDemandesParService(s, crees);
  if (crees.empty()) {
    // A waiting request is made with its course: the service refuses a
    // second one.
    const bool avecCours = std::all_of(s.begin(), s.end(), [](uint32_t n) {
      TypeDemandeReservationXi d{};
      return LireDemandeReservation(n, d) && d.EtatDemande == uint8_t(TypeEtat::tdrDemandeAttente) && d.Cours != 0;
    });
    if (avecCours) AfficherInformation(EcrListeDemandeReservationDejaAvecCours.Texte());
    else DireAucuneDemandeTraitee(s, EcrListeDemandeReservationAucunCoursCree);
  }
  ActualiserListeDemandes();
}

void ExtraireDemandesListe(int32_t genre) {
  // Extracting the selection, or taking it out, needs one: extracting none
  // would empty the list.
  if ((genre == 1 || genre == 2) && DemandesDeLaCommande().empty()) return;
  ExtraireDemandes(genre, SelectionDemandes());
  ActualiserAffichageCourant(true, true, true, 0);
}

void InstallerListeDemandes() {
  EnregistrerCadre("TFicheListeDemandeReservation", [](QWidget* parent, TAffichage&) -> QWidget* {
    return new TFicheListeDemandeReservation(parent);
  });
  // Its print, for the print definitions' "DEMANDE.LISTE".
  EnregistrerImpressionDemandes();
  // The free-room search works on the requests selected in their list.
  TFicRechercheSallesLibres::DemandesSelectionnees() = [] { return InfosListe(GenreListeDemandes).Selection; };
}

}  // namespace vt
