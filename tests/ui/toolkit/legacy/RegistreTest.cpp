#include "ui/toolkit/legacy/Registre.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include "ui/toolkit/forms/PlacementFenetre.h"

namespace vt {
namespace {

// Points both scopes at a fresh folder; the machine's file holds a few values.
class Registre : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dossier_.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier_.filePath("utilisateur"));
    QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, dossier_.filePath("machine"));
    {
      QSettings machine(QSettings::IniFormat, QSettings::SystemScope, "Essai", "Veltaro");
      machine.setValue("Software/Maker/Trace/Reseau", 3);
      machine.setValue("Software/Maker/Trace/Octet", QByteArray("\x07", 1));
      machine.setValue("Software/Maker/Trace/Long", QByteArray("\x01\x02\x03\x04\x05", 5));
      machine.setValue("Software/Maker/Trace/Texte", "abc");
      machine.setValue("Session/Fichier Export", "/srv/export.txt");
      machine.setValue("Session/Format Export", "machine");
    }
    fichierMachine_ = dossier_.filePath("machine/Essai/Veltaro.ini");
    empreinte_ = Empreinte();
    ASSERT_FALSE(empreinte_.isEmpty());
  }
  QByteArray Empreinte() const {
    QFile f(fichierMachine_);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }
  void TearDown() override {
    // Whatever was read or written, the machine's file is untouched.
    EXPECT_EQ(Empreinte(), empreinte_);
  }
  QTemporaryDir dossier_;
  QString fichierMachine_;
  QByteArray empreinte_;
};

TEST_F(Registre, LireEntierSesErreursEtSesValeurs) {
  auto registre = std::make_unique<TRegistre>("Essai", "Veltaro");
  TRegistre& r = *registre;
  r.SetRacine("Software\\Maker\\Trace");
  EXPECT_EQ(r.LireEntier("Reseau", 0), 3);
  EXPECT_FALSE(r.EnErreur());
  EXPECT_EQ(r.LireEntier("Octet", 0), 7);  // one byte reads as its number
  struct Cas {
    std::string racine, nom, texte;
  };
  for (const Cas& c : {Cas{"Software\\Absent", "Reseau", "OpenKey failed for path \"Software\\Absent\""},
                       Cas{"Software\\Maker\\Trace", "Manque",
                           "Key \"Manque\" not found in path \"Software\\Maker\\Trace\""},
                       Cas{"Software\\Maker\\Trace", "Long", "Key \"Long\" not found in path \"Software\\Maker\\Trace\""},
                       Cas{"Software\\Maker\\Trace", "Texte",
                           "Key \"Texte\" not found in path \"Software\\Maker\\Trace\""}}) {
    SCOPED_TRACE(c.nom);
    r.SetRacine(c.racine);
    EXPECT_EQ(r.LireEntier(c.nom, -5), -5);
    EXPECT_TRUE(r.EnErreur());
    EXPECT_EQ(r.TexteErreur(), c.texte);
  }
  // A success clears the error flag.
  r.SetRacine("Software/Maker/Trace");
  EXPECT_EQ(r.LireEntier("Reseau", 0), 3);
  EXPECT_FALSE(r.EnErreur());
  // The user's settings are not where this number is read.
  r.EcrireNombre("Software/Maker/Trace", "Utilisateur", 9);
  EXPECT_EQ(r.LireEntier("Utilisateur", 1), 1);
  int32_t v = 0;
  r.LireValeur(TPorteeRegistre::Utilisateur, "Software/Maker/Trace", "Utilisateur", v);
  EXPECT_EQ(v, 9);
}

TEST_F(Registre, ParametresUtilisateurPuisMachinePuisDefaut) {
  TRegistre r("Essai", "Veltaro");
  EXPECT_EQ(r.LireChaine("Session", "Fichier Export"), "/srv/export.txt");  // the machine's
  EXPECT_EQ(r.LireChaine("Session", "Fichier Import", "aucun"), "aucun");    // nobody's
  EXPECT_EQ(r.LireNombre("Session", "Colonnes", 12), 12);
  EXPECT_TRUE(r.EcrireChaine("Session", "Format Export", "utilisateur"));
  EXPECT_EQ(r.LireChaine("Session", "Format Export"), "utilisateur");  // the user's comes first
  EXPECT_TRUE(r.EcrireNombre("Session", "Colonnes", 8));
  EXPECT_EQ(r.LireNombre("Session", "Colonnes", 12), 8);
  // Read back by another store: the writes reached the user's file.
  TRegistre autre("Essai", "Veltaro");
  EXPECT_EQ(autre.LireChaine("Session", "Format Export"), "utilisateur");
  EXPECT_TRUE(QFile::exists(dossier_.filePath("utilisateur/Essai/Veltaro.ini")));
}

TEST_F(Registre, PlacementDesFenetres) {
  TRegistre r("Essai", "Veltaro");
  EXPECT_FALSE(r.LirePlacement("TEcranPrincipal").has_value());
  TPlacementFenetre p{10, 20, 1024, 768, true};
  EXPECT_TRUE(r.EcrirePlacement("TEcranPrincipal", p));
  EXPECT_EQ(r.LirePlacement("TEcranPrincipal"), p);
  EXPECT_TRUE(r.EcrirePlacement("Vide", {0, 0, 0, 0, false}));
  EXPECT_FALSE(r.LirePlacement("Vide").has_value());
  // The main window's, under its own key and names.
  EXPECT_TRUE(r.EcrirePlacementSous(ClePlacementPrincipal, NomsPlacementPrincipal, p));
  EXPECT_EQ(r.LirePlacementSous(ClePlacementPrincipal, NomsPlacementPrincipal), p);
  EXPECT_EQ(r.LireNombre("Main Window", "Width", 0), 1024);
  EXPECT_EQ(r.LireNombre("Main Window", "FullSize", 0), 1);
}

// A window's placement goes to the settings as it hides and comes back to
// the next window of the name, only while the program keeps placements and
// only on a screen.
TEST_F(Registre, PlacementGardeDUneFenetreALAutre) {
  QCoreApplication::setOrganizationName("Essai");
  QCoreApplication::setApplicationName("Veltaro");
  const std::string cle = ClePlacementFenetre("TEssai");
  const QRect place(50, 60, 300, 200);
  for (const bool retenus : {false, true}) {
    SCOPED_TRACE(retenus);
    RetenirPlacementsFenetres(retenus);
    QWidget fenetre;
    fenetre.setGeometry(place);
    SuivrePlacementFenetre(fenetre, cle);
    fenetre.show();
    fenetre.hide();
    QWidget suivante;
    suivante.setGeometry(10, 10, 100, 100);
    EXPECT_EQ(RestaurerPlacementFenetre(suivante, cle), retenus);
    // The place kept is the frame's: the client area comes back where it
    // was once the window is shown in its frame.
    suivante.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(suivante.geometry(), retenus ? place : QRect(10, 10, 100, 100));
  }
  // Saved on a screen since gone: the window keeps its own place.
  TRegistre().EcrirePlacement("THorsEcran", {9000, 9000, 300, 200, false});
  QWidget perdue;
  perdue.setGeometry(10, 10, 100, 100);
  EXPECT_FALSE(RestaurerPlacementFenetre(perdue, ClePlacementFenetre("THorsEcran")));
  EXPECT_EQ(perdue.pos(), QPoint(10, 10));
  RetenirPlacementsFenetres(false);
  QCoreApplication::setOrganizationName({});
  QCoreApplication::setApplicationName({});
}

}  // namespace
}  // namespace vt
