// The table of course starts: courses merged under their key, the first
// and last sessions kept, weeks joined, rows in name order.
#include <gtest/gtest.h>

#include "ui/lists/logic/AffichageDebutCours.h"

namespace vt {
namespace {

uint64_t Plage(int premiere, int derniere) {
  uint64_t s = 0;
  for (int i = premiere; i <= derniere; ++i) s |= uint64_t(1) << i;
  return s;
}

// A course of a diploma: its sessions from week premiere to derniere on the
// weekday jour (1 Monday) at heure, the year starting on a Monday.
TCoursDebutCours Cours(uint32_t cle, std::string nom, int premiere, int derniere, int jour, double heure,
                       int32_t duree) {
  const TDateTime debutAnnee = EncoderDate(2025, 9, 1);
  TCoursDebutCours c;
  c.Cle = cle;
  c.Nom = std::move(nom);
  c.Semaines = Plage(premiere, derniere);
  c.NombreSeances = derniere - premiere + 1;
  c.Duree = duree;
  c.Debut = debutAnnee + 7 * (premiere - 1) + (jour - 1) + heure / 24;
  c.Fin = debutAnnee + 7 * (derniere - 1) + (jour - 1) + (heure + 2) / 24;
  c.TexteDebut = "debut " + std::to_string(premiere) + "/" + std::to_string(jour);
  c.TexteFin = "fin " + std::to_string(derniere) + "/" + std::to_string(jour);
  return c;
}

TEST(AffichageDebutCours, CoursFusionnesSousLeurCle) {
  TAffichageDebutCours t;
  // Weeks 5-12 on Thursday 14:00 met before weeks 3-10 on Monday 8:00.
  t.Ajouter(Cours(7, "Diplôme", 5, 12, 4, 14, 4));
  t.Ajouter(Cours(7, "Diplôme", 3, 10, 1, 8, 4));
  ASSERT_EQ(t.Nombre(), 1);
  const TypeAffichageDebutCours& l = t.Ligne(1);
  EXPECT_EQ(l.TexteDebut, "debut 3/1");
  EXPECT_EQ(l.TexteFin, "fin 12/4");
  EXPECT_EQ(l.NombreSeances, 16);
  EXPECT_EQ(l.Total, 64);
  EXPECT_EQ(l.Semaines, Plage(3, 12));
  EXPECT_EQ(t.TexteNombreSeances(1), "16");
}

TEST(AffichageDebutCours, LignesParNomQuelQueSoitLOrdre) {
  TAffichageDebutCours t;
  t.Ajouter(Cours(3, "zoologie", 1, 2, 1, 8, 2));
  t.Ajouter(Cours(1, "Biologie", 1, 2, 1, 8, 2));
  t.Ajouter(Cours(2, "anglais", 1, 2, 1, 8, 2));
  t.Ajouter(Cours(1, "Biologie", 4, 4, 2, 8, 2));
  ASSERT_EQ(t.Nombre(), 3);
  EXPECT_EQ(t.Ligne(1).Nom, "anglais");
  EXPECT_EQ(t.Ligne(2).Nom, "Biologie");
  EXPECT_EQ(t.Ligne(2).NombreSeances, 3);
  EXPECT_EQ(t.Ligne(3).Cle, 3u);
  t.Vider();
  EXPECT_EQ(t.Nombre(), 0);
}

TEST(AffichageDebutCours, TexteDUneSeance) {
  const std::string t = TexteSeanceDebutCours(EncoderDate(2025, 9, 8) + 8.0 / 24, "8h00");
  EXPECT_EQ(t.substr(0, 8), "Lun. 08 ");
  EXPECT_NE(t.find(" à 8h00"), std::string::npos) << t;
}

}  // namespace
}  // namespace vt
