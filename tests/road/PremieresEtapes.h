#pragma once
// What the first steps of the road and its last one share: the settings
// window worked on a page at a time, the texts of the menus, the dates as the
// facts file writes them.

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "app/ApplicationVT.h"
#include "data/cursus/SupCursus.h"
#include "data/etablissements/SupEtablissement.h"
#include "data/modules/SupModule.h"
#include "data/ressources/AccesRessources.h"
#include "data/ressources/TableRessources.h"
#include "database/xi/Xi.h"
#include "screens/curriculum/listes/ListesCursus.h"
#include "screens/resources/lists/ListeEtudiants.h"
#include "screens/resources/lists/ListeRessource.h"
#include "ui/lists/tabs/BandeauOnglets.h"
#include "ui/lists/tabs/CompositionAffichage.h"
#include "foundation/calendar/Dates.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/ListeProfesseursEssai.h"
#include "tests/road/Route.h"
#include "ui/toolkit/forms/SaisieEnLigne.h"
#include "ui/toolkit/skin/SkinBouton.h"

namespace vt::route {

inline QString Texte(const TChaineRessource& t) { return QString::fromStdString(t.Texte()).remove('&'); }

// A day of the base as the facts file writes it, and back.
inline std::string DateEnTexte(TDateTime jour) {
  return QDate(1899, 12, 30).addDays(int(jour)).toString(Qt::ISODate).toStdString();
}
inline TDateTime DateDuTexte(const std::string& texte) {
  return TDateTime(QDate(1899, 12, 30).daysTo(QDate::fromString(QString::fromStdString(texte), Qt::ISODate)));
}

// The name of the base's establishment, empty when none.
inline std::string NomEtablissement() {
  uint32_t numero = 0;
  TypeEtablissementXi e{};
  if (!XiEtablissement || !TEtablissement::ChercherPrincipal(numero) || !TEtablissement::Lire(numero, e)) return {};
  return e.Nom.Texte();
}

// The resource of that kind that bears that name, whatever its code; 0 when none.
inline uint32_t NumeroRessourceNommee(TypeGenreRessource genre, const std::string& nom) {
  uint32_t numero = 0;
  ParcourirRessourcesDuGenre(genre, [&] {
    if (XiRessource->nom.Texte() == nom) numero = XiArticleCourant(XiRessource);
    return numero != 0;
  });
  return numero;
}
inline bool RessourceNommee(TypeGenreRessource genre, const std::string& nom) {
  return NumeroRessourceNommee(genre, nom) != 0;
}

// The handler of the pilot's other windows that works on the settings
// window's page once it is shown: `travail` runs outside the pilot (the
// entries it opens run their own loops, which the pilot's timer would not
// reach from inside its own call), then the window is closed by its button
// once no entry is open on it.
inline std::function<bool(QWidget*)> SurFenetreParametres(std::function<void(QWidget* page)> travail) {
  auto etat = std::make_shared<int>(0);  // 0 waiting, 1 working, 2 done
  return [etat, travail = std::move(travail)](QWidget* modale) {
    auto* fenetre = qobject_cast<TFicheOnglets*>(modale);
    if (!fenetre) return false;
    if (*etat == 0 && fenetre->isVisible() && fenetre->Page()) {
      *etat = 1;
      QPointer<TFicheOnglets> f(fenetre);
      QTimer::singleShot(0, fenetre, [f, etat, travail] {
        if (f) travail(f->Page());
        *etat = 2;
      });
    } else if (*etat == 2 && !TChampsSaisieSimple::Ouvert()) {
      QApplication::setActiveWindow(fenetre);
      QTest::mouseClick(fenetre->BtnFermer(), Qt::LeftButton, {}, fenetre->BtnFermer()->rect().center());
    }
    return true;
  };
}

}  // namespace vt::route

namespace vt::route {

// The main window's tab clicked where it is drawn, then the button of one
// of its displays when it is not the one shown; the list it shows then.
inline IAffichageListe* OuvrirOnglet(TEcranPrincipal* ecran, const char* onglet, const char* affichage = "LISTE") {
  TOnglets& onglets = ecran->GroupePrincipal().Onglets();
  TOnglet* o = onglets.Rechercher(onglet);
  if (!o || !ecran->ControleOnglets()->OngletDe(o)) return nullptr;
  const std::string voulu = "PRINCIPAL." + std::string(onglet) + "." + affichage;
  auto montre = [ecran, &voulu] {
    return !PositionnementEnCours() && ecran->AffichageCompose() && ecran->AffichageCompose()->GetNomComplet() == voulu;
  };
  // The machine may be slow: the tab's buttons stand once it is current. A
  // click right after a popup closed may be taken by its closing: clicked
  // once again. A tab or a display its click did not bring is a failure,
  // with the window as it stood.
  const auto courant = [&] { return onglets.Courant() == o && !PositionnementEnCours(); };
  for (int essai = 0; essai < 2 && !courant(); ++essai) {
    QTest::mouseClick(ecran->ControleOnglets()->OngletDe(o), Qt::LeftButton, {}, QPoint(6, 8));
    if (QTest::qWaitFor(courant, 5000)) break;
  }
  if (!courant()) {
    ClicManque(ecran, std::string("onglet-") + onglet);
    return nullptr;
  }
  if (!montre()) {
    auto* a = dynamic_cast<TAffichage*>(o->Affichages().Rechercher(affichage));
    TQLFlatBoutonImage* bouton = a ? ecran->ControleOnglets()->BoutonDe(a) : nullptr;
    if (!bouton || !QTest::qWaitFor([bouton] { return bouton->isVisible(); }, 5000)) {
      ClicManque(ecran, std::string("bouton-") + onglet + "-" + affichage);
      return nullptr;
    }
    QTest::mouseClick(bouton, Qt::LeftButton);
  }
  if (!QTest::qWaitFor(montre, 10000)) {
    ClicManque(ecran, std::string("affichage-") + onglet + "-" + affichage);
    return nullptr;
  }
  QApplication::processEvents();
  return AffichageListeCourant();
}

// A click on the list's cell in that column (displayed, from 0) and row
// (from 0, the title rows counted), a double click on a data row's; the
// entries that open then take the texts one after the other (Enter walks on
// to the next), then Escape. True once no entry is open any more.
inline bool SaisirDansLaCellule(TQLSkinListe* l, int32_t colonne, int32_t rangee, QStringList textes,
                                essai::TEntreesEnLigne& entrees) {
  if (!l || colonne < 0) return false;
  const QRect cellule = l->Liste()->RectangleCellule(colonne, rangee);
  entrees.Repondre(std::move(textes));
  if (rangee >= l->Liste()->FixedRows()) QTest::mouseDClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  else QTest::mouseClick(l->Liste()->viewport(), Qt::LeftButton, {}, cellule.center());
  QTest::qWait(100);
  return QTest::qWaitFor([] { return !TChampsSaisieSimple::Ouvert(); }, 5000);
}
// The same on the list's creation row.
inline bool CreerSurLaLigne(TQLSkinListe* l, int32_t colonne, QStringList textes, essai::TEntreesEnLigne& entrees) {
  return l && SaisirDansLaCellule(l, colonne, l->Liste()->FixedRows() - 1, std::move(textes), entrees);
}
// The same on a resource list, in the column of that name.
inline bool CreerSurLaLigne(IAffichageListe* liste, const char* colonne, QStringList textes,
                            essai::TEntreesEnLigne& entrees) {
  TQLSkinListe* l = nullptr;
  if (auto* r = dynamic_cast<TFicheListeRessource*>(liste)) l = r->Liste();
  if (auto* e = dynamic_cast<TFicheListeEtudiants*>(liste)) l = e->Liste();
  if (!l || l->IndiceColonne(colonne) < 0) return false;
  return CreerSurLaLigne(l, l->PositionAffichageColonne(l->IndiceColonne(colonne)) - 1, std::move(textes), entrees);
}

// The module, the cursus of that label; 0 when none.
inline uint32_t ModuleNomme(const std::string& libelle) {
  uint32_t numero = 0;
  ParcourirModules([&] {
    if (LibelleModule(XiArticleCourant(XiModule)) == libelle) numero = XiArticleCourant(XiModule);
    return numero != 0;
  });
  return numero;
}
inline uint32_t CursusNomme(const std::string& libelle) {
  for (uint32_t rang = 1; XiCursus && rang <= XiNombre(XiCursus); ++rang)
    if (const uint32_t c = XiArticleDeRang(XiCursus, rang, 0); c && LibelleCursus(c) == libelle) return c;
  return 0;
}
// Whether the cursus of that label holds the module of that label.
inline bool CursusAvecModule(const std::string& cursus, const std::string& module) {
  const uint32_t c = CursusNomme(cursus), m = ModuleNomme(module);
  TCardinalDynArray modules;
  if (c && m) ListerModulesDuCursus(c, modules);
  return m && std::find(modules.begin(), modules.end(), m) != modules.end();
}

// The data row (from 1) of a resource list that shows that resource, 0 when none.
inline int32_t LigneDeLaRessource(const TFicheListeRessource* liste, uint32_t ressource) {
  for (int32_t l = 1; liste && l <= liste->NombreLignesDonnees(); ++l)
    if (liste->PositionnerLigne(l) && XiArticleCourant(XiRessource) == ressource) return l;
  return 0;
}

// The data row (from 1) of a module or cursus list that shows that element, 0 when none.
inline int32_t LigneDeLElement(TFicheListeCursus* liste, uint32_t element) {
  for (int32_t r = 1; liste && r <= liste->NombreLignesDonnees(); ++r)
    if (liste->PositionnerLigne(r) && liste->ElementCourant() == element) return r;
  return 0;
}

// Whether the diploma of that name ("diplome/partie") has a TD group or an
// option of that name.
inline bool PartieDeLaClasse(TypeGenreRessource genre, const std::string& valeur) {
  const size_t barre = valeur.find('/');
  if (barre == std::string::npos) return false;
  const std::string partie = valeur.substr(barre + 1);
  const uint32_t numero = NumeroRessourceNommee(TypeGenreRessource::Classe, valeur.substr(0, barre));
  return numero && ParcourirPartiesDeLaClasse(genre, numero, [&partie] { return XiRessource->nom.Texte() == partie; });
}

}  // namespace vt::route
