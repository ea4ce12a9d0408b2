/*
 * Prints reservation requests as a table and supplies the print dialog that chooses them. On
 * printing, the dialog turns the panel's choice into an ordered list of request numbers and hands
 * it to the printable. Debuter then makes that list the report's source and loads the matching
 * display rows; PreparerColonnes fixes the columns, and the titles and rows are drawn from them.
 * The column numbers in numeros_ tie these steps together: they are those of the screen list, so
 * cells can reuse its texts, and their positions are the cell indexes on the page.
 */
#include "screens/resources/requests/ImpressionDemandes.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>

#include "base/parametres/FluxParametresUtilisateur.h"
#include "base/parametres/ParametresUtilisateur.h"
#include "data/matieres/SupMatiere.h"
#include "data/reservations/SupDemandeReservation.h"
#include "data/typologies/SupTypologieCours.h"
#include "domain/sites/SingletonSites.h"
#include "printing/DefinitionImpression.h"
#include "printing/DessinImp.h"
#include "printing/dialogs/FicheImpressionPortees.h"
#include "printing/listes/ImprimanteListe.h"
#include "printing/listes/ListeParametrable.h"
#include "printing/listes/RapportListe.h"
#include "printing/rules/Unites.h"
#include "screens/resources/requests/DemandesReservation.h"
#include "screens/resources/requests/ListeDemandes.h"
#include "ui/lists/columns/CatalogueColonnes.h"
#include "ui/lists/columns/ColonnesProduit.h"
#include "ui/lists/multi/Transfert.h"
#include "ui/lists/tabs/InfosListes.h"
#include "ui/toolkit/forms/TexteListe.h"
#include "ui/toolkit/forms/TexteQt.h"

namespace vt {

using namespace demandes;

namespace {
// Red is in the low byte, the opposite of the usual RRGGBB notation; VersQColor converts such
// values for Qt.
constexpr uint32_t VertImpression = 0x008000, RougeImpression = 0x0000FF, NoirImpression = 0;
}  // namespace

// ---- The list and its columns -------------------------------------------------------------------

TListeDeDemandes::TListeDeDemandes(std::vector<uint32_t> demandes) : demandes_(std::move(demandes)) {
  // Counted from the member, since the parameter has already been moved from.
  NombreLignes = int32_t(demandes_.size());
}

bool TListeDeDemandes::MemeDocument(const TListe& autre) const {
  const auto* a = dynamic_cast<const TListeDeDemandes*>(&autre);
  // The order counts too: the same requests sorted differently are not the same document.
  return a && a->demandes_ == demandes_;
}

bool TListeDeDemandes::DemandeCourante(uint32_t& demande) const {
  // The sign is tested before the conversion to an unsigned index. On failure demande keeps the
  // caller's value.
  if (LigneCourante < 0 || size_t(LigneCourante) >= demandes_.size()) return false;
  demande = demandes_[size_t(LigneCourante)];
  return true;
}

// Keeps the displayed columns of the print layout, in that layout's order, and gives each the
// number its identifier has in the screen list.
std::vector<TColonneImpDemande> ColonnesImpressionDemandes() {
  std::vector<TColonneImpDemande> v;
  for (const TypeDefinitionColonne& d : DefinitionsDeLaSorte(SorteImpressionDemandes)) {
    if (!(d.Indicateurs & ColonneAffichee)) continue;
    const uint8_t numero = uint8_t(NumeroColonne(SorteListeDemandes, d.Identifiant.Texte()));
    // 0 means the screen list has no column of that identifier, so there would be nothing to draw
    // in it.
    if (numero == 0) continue;
    // Widths are in millimetres here, converted in PreparerColonnes; a width of 0 or less is
    // raised to 1.
    v.push_back({numero, std::max(1, d.Largeurs[7])});
  }
  return v;
}

std::vector<int32_t> CouperColonnes(const std::vector<int32_t>& largeurs, int32_t disponible) {
  std::vector<int32_t> v;
  int32_t total = 0;
  for (int32_t l : largeurs) {
    // Widths 50, 80, 60 with 150 available give 50, 80, 20: the third would reach 190, so it gets
    // the 20 that remain. The first column that reaches or passes the edge ends the list, and
    // those after it are dropped. With nothing available the result is empty.
    if (total + l < disponible) {
      v.push_back(l);
      total += l;
      continue;
    }
    if (disponible > total) v.push_back(disponible - total);
    break;
  }
  return v;
}

bool TGestionnaireColonnesDemande::EstDisponible(const TypeDefinitionColonne& c) const {
  return c.Identifiant.Texte() != "ColBidonDR";
}

bool TGestionnaireColonnesDemande::EstObligatoire(const TypeDefinitionColonne& c) const {
  const std::string id = c.Identifiant.Texte();
  return id == "ColEnseignantDR" || id == "ColDestinataireDR" || id == "ColEtatDR";
}

// ---- The printable ----------------------------------------------------------------------------

TImprimableDemandeReservation::TImprimableDemandeReservation(TRapport& rapport) : TImprimableListe(rapport) {
  OptionsListe().Titre = EcrImpDemandeReservationTitrePage.Texte();
}

void TImprimableDemandeReservation::Debuter() {
  // Emptied first, so that starting again does not print an earlier list before the new one.
  // DefinirDemandes must have been called by now.
  Sources.Vider();
  auto liste = std::make_unique<TListeDeDemandes>(demandes_);
  liste->Drapeaux = kListeALaSuite;
  Sources.Ajouter(std::move(liste), false);
  // These rows hold what the cells show; ImprimerLigneDemande finds each one by its request
  // number.
  lignes_.ChargerDemandes(demandes_);
  AdapterPolices();
  // The base start comes last, once the source, the rows and the fonts are in place.
  TImprimableListe::Debuter();
}

void TImprimableDemandeReservation::PreparerColonnes(TBlocImpression& bloc) {
  TImprimableListe::PreparerColonnes(bloc);
  // Rebuilt on each call, so it has to be cleared or the titles and cells would be doubled.
  numeros_.clear();
  TListe* liste = ListeCourante();
  if (!liste) return;
  const std::vector<TColonneImpDemande> colonnes = ColonnesImpressionDemandes();
  std::vector<int32_t> largeurs;
  for (const TColonneImpDemande& c : colonnes) largeurs.push_back(liste->Colonnes().MillimetresVersUnites(c.Largeur));
  const std::vector<int32_t> coupees = CouperColonnes(largeurs, bloc.Largeur());
  // Runs over the cut widths, which may be fewer than the columns. Each number is recorded
  // alongside the column added, so index i in numeros_ is cell i of the row.
  for (size_t i = 0; i < coupees.size(); ++i) {
    liste->Colonnes().AjouterColonne(colonnes[i].Numero, coupees[i], 0);
    numeros_.push_back(colonnes[i].Numero);
  }
}

int32_t TImprimableDemandeReservation::HauteurEnteteListe(TBlocImpression&, bool) { return Options().HauteurLigne(); }

void TImprimableDemandeReservation::ImprimerEnteteListe(TBlocImpression& bloc, bool) {
  AppliquerPolice(bloc);
  AjusterHauteurLigne(bloc, 1);
  std::vector<QString> titres;
  for (const uint8_t numero : numeros_) {
    const auto d = RechercherDefinitionColonne(SorteListeDemandes, IdentifiantColonneDemande(numero));
    // A missing definition still takes an empty title, otherwise the titles after it would slide
    // over the wrong columns.
    titres.push_back(d ? Q(LibelleLongColonne(*d)) : QString());
  }
  ImprimerLigneTitres(bloc, titres, kAlignGauche);
}

bool TImprimableDemandeReservation::ImprimerLignes(TBlocImpression& bloc, bool) {
  TListe* l = ListeCourante();
  if (!l || l->LignesTerminees()) return false;
  // Stops when the block is full. The list keeps its own position, so the next call carries on
  // with the first row not yet printed.
  while (!l->LignesTerminees() && !PlaceEpuisee(bloc)) {
    ImprimerLigneDemande(bloc);
    l->LigneSuivante();
  }
  return true;
}

bool TImprimableDemandeReservation::ImprimerLigneDemande(TBlocImpression& bloc) {
  QPainter& p = PeintreDuBloc(bloc);
  AppliquerPolice(bloc);
  AjusterHauteurLigne(bloc, 1);
  const auto* liste = dynamic_cast<const TListeDeDemandes*>(ListeCourante());
  uint32_t demande = 0;
  if (!liste || !liste->DemandeCourante(demande)) return false;
  uint32_t numero = 0;
  // A request with no loaded row is left before the block advances, so it takes no space on the
  // page; the caller simply moves to the next.
  if (!lignes_.ChercherLigneDemande(demande, numero)) return false;
  const TypeAffichageListeDemandeReservation& ligne = lignes_.Enregistrement(numero);
  const TypeDemandeReservationXi& d = ligne.Copie;
  const bool nb = EnNB();
  // In black and white every pen colour asked for becomes black.
  auto couleur = [&](uint32_t c) { p.setPen(nb ? QColor(Qt::black) : VersQColor(c)); };
  for (size_t i = 0; i < numeros_.size(); ++i) {
    const TRectImp cellule = bloc.RectCellule(0, int32_t(i));
    QFont police = p.font();
    // Each cell starts from a plain font and a black pen, because the one before may have left a
    // coloured pen.
    police.setBold(false);
    police.setItalic(false);
    p.setFont(police);
    p.setPen(Qt::black);
    const uint8_t n = numeros_[i];
    // A marker square on the left, as high as the row, for a colour; the
    // text after it (the whole cell in black and white).
    // A site's marker is a triangle of its colour, standing on the square's base.
    auto avecMarqueur = [&](uint32_t teinte, const QString& texte, bool triangle = false) {
      TRectImp zone = cellule;
      if (!nb) {
        // The smaller side is taken so that the square stays inside a cell narrower than it is
        // high.
        const int32_t cote = std::min(cellule.Hauteur(), cellule.Largeur());
        TRectImp carre{cellule.Gauche, cellule.Haut, cellule.Gauche + cote, cellule.Haut + cote};
        TRectImp marque;
        TDessinImp::CarreCentre(carre, marque, 0.7);
        if (triangle) {
          // The saved state keeps the marker's pen and brush from colouring the text that follows.
          p.save();
          p.setPen(VersQColor(teinte));
          p.setBrush(VersQColor(teinte));
          // The apex is the middle, rounded up: a left edge of 10 and a width of 15 give 10 + 16 /
          // 2 = 18.
          const int32_t milieu = marque.Gauche + (marque.Largeur() + 1) / 2;
          p.drawPolygon(QPolygon({QPoint(marque.Gauche, marque.Bas), QPoint(milieu, marque.Haut),
                                  QPoint(marque.Droite, marque.Bas)}));
          p.restore();
        } else {
          TDessinImp::RemplirRectangle(p, marque, teinte);
        }
        // The text starts after the full square, not after the smaller marker, which leaves a gap
        // between them.
        zone.Gauche = carre.Droite;
      }
      EcrireTexteCellule(p, zone, ".", true, kAlignCentre, kAlignGauche, texte);
    };
    auto image = [&](const char* nom) {
      TRectImp carre;
      TDessinImp::CarreCentre(cellule, carre, 0.875);
      TDessinImp::DessinerImage(p, carre, QColor(255, 255, 255), nb, ImageColonne(nom));
    };
    // The numbers are those of the screen list's columns. A column with no case of its own prints
    // its text on the left, and a case that draws nothing still gets its borders below.
    switch (n) {
      case 3:
      case 9: EcrireTexteCellule(p, cellule, ".", true, kAlignCentre, kAlignDroite, TexteColonneDemande(n, ligne)); break;
      case 5:
        couleur(d.EtatLorsDemande == uint8_t(TypeEtatLorsDemande::eld_Libre) ? VertImpression : RougeImpression);
        EcrireTexteCellule(p, cellule, ".", true, kAlignCentre, kAlignGauche, TexteColonneDemande(n, ligne));
        break;
      case 6: {
        TypeTypologieCoursXi t{};
        // No typology, or one that cannot be read, leaves the cell empty.
        if (d.Typologie && TTypologieCours::Lire(d.Typologie, t)) avecMarqueur(t.Couleur, TexteColonneDemande(n, ligne));
        break;
      }
      case 8: {
        // A subject deleted since leaves the cell empty, not a black marker.
        TypeMatiereXi m{};
        if (d.Matiere == 0 || !TMatiere::Lire(d.Matiere, m)) break;
        avecMarqueur(m.Couleur, TexteColonneDemande(n, ligne));
        break;
      }
      case 11:
        if (d.Site) avecMarqueur(uint32_t(Sites().CouleurSite(d.Site)), TexteColonneDemande(n, ligne), true);
        break;
      case 12: {
        TRectImp zone = cellule;
        RetirerMargesCellule(zone);
        // The rooms are written one after another, each in its own colour, until they run out or
        // the cell is full.
        for (size_t k = 0; k < ligne.LibellesSalles.size() && zone.Gauche < zone.Droite; ++k) {
          auto ecrire = [&](const QString& t) {
            TDessinImp::EcrireTexte(p, zone, ".", true, kAlignCentre, kAlignGauche, t);
            const int32_t w = TDessinImp::LargeurTexte(p, t) + 3;
            // Moves past the text plus 3, but never beyond the right edge. With a left of 10, a
            // right of 60 and a text 27 wide, the next starts at 40; one 30 wide would then lead
            // to 73, so the left becomes 60 and the loop ends.
            zone.Gauche = zone.Gauche + w < zone.Droite ? zone.Gauche + w : zone.Droite;
          };
          if (k > 0) {
            couleur(NoirImpression);
            ecrire(", ");
          }
          // EtatsSalles is read at the label's index without a check, so it must hold at least as
          // many entries as LibellesSalles.
          couleur(ligne.EtatsSalles[k] == 0 ? VertImpression : RougeImpression);
          ecrire(Q(ligne.LibellesSalles[k]));
        }
        break;
      }
      case 13:
        // 0 draws nothing, 1 the first image and any other value the second.
        if (ligne.Comparaison) image(ligne.Comparaison == 1 ? "ReservationSalleDemandeeAffectee" : "ReservationSalleAffectee");
        break;
      case 17:
        if (d.Cours) image("FicheCours");
        break;
      default: EcrireTexteCellule(p, cellule, ".", true, kAlignCentre, kAlignGauche, TexteColonneDemande(n, ligne)); break;
    }
    // Some cases leave a coloured pen, which would otherwise tint the borders.
    p.setPen(Qt::black);
    TDessinImp::DessinerBordures(p, cellule, kBordCadre);
  }
  // Advances once, after the last cell, because all the cells are placed relative to the block's
  // current line.
  bloc.AvancerLignes(1, false);
  return true;
}

// ---- The screen -------------------------------------------------------------------------------

namespace {
// The titles of the layout editor's columns: bold, the long title when it
// fits, else the short one.
void DessinerTitreColonneImpression(TKvdCustomAbstractList* liste, int32_t aCol, int32_t, const QRect& rect,
                                    TListKvdDrawState) {
  // A null list gives a null cast, a null painter and a null column, so the single test below
  // covers every case.
  auto* l = dynamic_cast<TKvdStringList*>(liste);
  QPainter* p = liste ? liste->Canvas() : nullptr;
  const TInfoColonne* c = l ? l->ColonneALaPosition(aCol) : nullptr;
  if (!p || !c) return;
  const auto d = RechercherDefinitionColonne(SorteImpressionDemandes, c->Identifiant.Texte());
  if (!d) return;
  p->save();
  QFont gras = p->font();
  gras.setBold(true);
  // Set before the title is chosen, so that the width is measured in bold; a cell 100 wide leaves
  // 92 for the text.
  p->setFont(gras);
  DessinerTexteAvecMarges(*p, rect, TitreSelonLargeur(p->fontMetrics(), rect.width() - 8, *d), 1, 1, Qt::AlignLeft);
  p->restore();
}
}  // namespace

TFicheImpDemandeReservationListe::TFicheImpDemandeReservationListe(QWidget* parent) : TFicheImpressionListe(parent) {
  setObjectName("FicheImpDemandeReservationListe");
  Taille = {555, 635};
  Titre = Q(EcrImpDemandeReservationTitreFenetre);
  TitrePage = EcrImpDemandeReservationTitrePage.Texte();
  AvecContenu = true;
  // The counts: the list's selection, its extraction, and every request
  // that passes its filters, extracted or not.
  TAffichageListeDemandeReservation t;
  t.DefinirTri(2);
  t.Remplir(ParametresUtilisateur().EtatsDemandesAffiches(), ParametresUtilisateur().OptionDemandesReservation() == 1,
            false, UtilisateurCourantDestinataire());
  // The order matches the choices in DemandesAImprimer: 0 the selection, 1 the extraction, 2
  // everything that passes the filters.
  nombres_ = {uint32_t(InfosListe(GenreListeDemandes).Selection.size()), t.Nombre(), t.NombreCorrespondant()};
  if (nombres_[2] == 0) MessageRefus = Q(SupImpressionAucuneDonneeAImprimer);
}

TFicheImpDemandeReservationListe::~TFicheImpDemandeReservationListe() = default;

std::unique_ptr<TRapportListeVT> TFicheImpDemandeReservationListe::CreerRapport() {
  // Also sets imprimable_, which Imprimer needs to hand over the requests.
  auto rapport = CreerRapportEtImprimable<TRapportListeVT>(imprimable_);
  // The requests' columns need the page's width: landscape unless the
  // user's saved settings say otherwise.
  rapport->Options().Orientation = 1;
  return rapport;
}

void TFicheImpDemandeReservationListe::ApresChargement() {
  Panneau()->FixerNombreSelection(nombres_[0], true);
  Panneau()->FixerNombreExtraction(nombres_[1], true);
  Panneau()->FixerNombreTout(nombres_[2], true);
  auto gestionnaire = TGestionnaireColonnes::Creer<TGestionnaireColonnesDemande>(
      Panneau()->Transfert(), SorteImpressionDemandes, Panneau()->ListeParametrable()->Liste());
  gestionnaire->ConstruireListes(&DessinerTitreColonneImpression);
  FixerGestionnaire(std::move(gestionnaire));
}

std::vector<uint32_t> TFicheImpDemandeReservationListe::DemandesAImprimer(int choix) {
  TAffichageListeDemandeReservation t;
  // The order is the one saved for printing and is set before the rows are loaded, whichever
  // choice is made.
  t.DefinirTri(uint8_t(EtatsEcransParametres().TriImpressionDemandesReservation));
  if (choix == 0) {
    t.ChargerDemandes(InfosListe(GenreListeDemandes).Selection);
  } else if (choix == 1 || choix == 2) {
    // The same filters as for the counts in the constructor; choice 2 also takes the requests that
    // are not extracted. Any choice other than 0, 1 or 2 loads nothing and gives an empty list.
    t.Remplir(ParametresUtilisateur().EtatsDemandesAffiches(), ParametresUtilisateur().OptionDemandesReservation() == 1,
              choix == 2, UtilisateurCourantDestinataire());
  }
  return t.DemandesDansLOrdre();
}

bool TFicheImpDemandeReservationListe::Imprimer(int numeroBouton) {
  // Must come first, since the report and the printable used below are expected to exist by then.
  Construire();
  return RapportListe()->ExecuterAvecPatience(numeroBouton == 1, [&] {
    // The choice is read inside the callback, so the requests are gathered as part of the patient
    // run and not before it.
    imprimable_->DefinirDemandes(DemandesAImprimer(Panneau()->ChoixDonnees()));
  });
}

void EnregistrerImpressionDemandes() {
  // The form is registered by name with a function that builds it, so callers can open it without
  // knowing its class.
  EnregistrerFicheImpression("TFicheImpDemandeReservationListe",
                             [](QWidget* parent) -> std::unique_ptr<TQLSkinFormImpression> {
                               return std::make_unique<TFicheImpDemandeReservationListe>(parent);
                             });
}

}  // namespace vt
