#pragma once
// What the first steps of the road and its last one share: the settings
// window worked on a page at a time, the texts of the menus, the dates as the
// facts file writes them.

#include <QApplication>
#include <QDate>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "data/etablissements/SupEtablissement.h"
#include "foundation/calendar/Dates.h"
#include "screens/settings/pages/FicheOnglets.h"
#include "tests/app/ListeProfesseursEssai.h"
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
