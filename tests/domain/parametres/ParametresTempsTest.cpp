/*
 * Exercises the calendar settings of a base: first date, locked weeks, automatic closing, working
 * days and the date of the last SMS update. The settings object holds the stored values and also
 * publishes them to the static TTempsVT, so several cases check both sides after a change or a
 * reading. Stored bytes are compared with a block built by hand, then altered or shortened and
 * read back. Clock and grid are global state, which BaseTemps puts back when a case ends.
 */
#include "domain/ParametresTemps.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/temps/Grille.h"
#include "foundation/calendar/Dates.h"
#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/services/ExceptionsNet.h"
#include "tests/database/BaseEssai.h"

namespace vt {
namespace {

// Gives the bytes of a value as they lie in memory, in the machine's own byte order. T must be a
// plain value such as a number, since a pointer inside it would be copied as an address.
template <class T>
std::string OctetsDeValeur(T v) {
  return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

struct BaseTemps {
  BaseTemps() {
    temps = Nouveau<TParametresTemps>(b.base);
    b.base->DictionnaireParametres()->Ajouter(temps);
    temps->Initialiser();
  }
  // Some cases install a clock or redefine the grid, and both would otherwise carry over into the
  // next test.
  ~BaseTemps() {
    InstallerHorloge(nullptr);
    InitialiserGrille();
  }
  essai::BaseEssai b;
  TParametresTemps* temps;
};

TEST(ParametresTemps, FluxStocke) {
  BaseTemps t;
  const TDateTime lundi = EncoderDate(2024, 9, 2);
  t.temps->ModifierPremiereDate(lundi);
  // Week n is bit n of the stored 64-bit set: weeks 1 to 3 give 0xE, and week 52 adds
  // 0x0010000000000000.
  t.temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Plage(1, 3).Inclure(52));
  t.temps->ModifierClotureAutomatique(true);
  t.temps->ModifierDateMajSMS(lundi + 0.5);
  TBinaryFormatter f;
  t.temps->EcrireNom(&f);
  // The block is 36 bytes: 7 for the name with its length, 8 for the first date, 8 for the weeks,
  // 1 for the flag, 4 for the working days and 8 for the last date. The value 126 sets bits 1 to
  // 6, Monday to Saturday.
  const std::string attendu = essai::Chaine("TPS") + OctetsDeValeur(lundi) +
                              OctetsDeValeur(uint64_t(0x001000000000000Eull)) + std::string(1, '\x01') +
                              OctetsDeValeur(uint32_t(126)) + OctetsDeValeur(lundi + 0.5);
  EXPECT_EQ(static_cast<TMemoryStream*>(f.Flux())->Octets(), attendu);

  // Stored working days read from their low byte only: 0x17C is Tuesday to Saturday.
  std::string stocke = attendu;
  const uint32_t jours = 0x17C;
  // The offset 24 skips the name, first date, weeks and flag, and lands on the working days.
  std::memcpy(stocke.data() + 7 + 8 + 8 + 1, &jours, 4);
  TBinaryFormatter lecteur;
  lecteur.Flux()->Write(stocke.data(), int32_t(stocke.size()));
  lecteur.Flux()->SetPosition(0);
  t.temps->LireNom(&lecteur);
  EXPECT_EQ(t.temps->JoursOuvres().Jours(), 0x7C);
  EXPECT_EQ(TTempsVT::JoursOuvres().Jours(), 0x7C);  // republished
  EXPECT_EQ(NombrePlaces(), 5u * PlacesParJour());
  EXPECT_TRUE(t.temps->ClotureAutomatique());
  // The last date is 52 weeks, or 364 days, after the first: Monday 2 September 2024 leads to
  // Monday 1 September 2025.
  EXPECT_DOUBLE_EQ(TTempsVT::DerniereDate(), EncoderDate(2025, 9, 1));

  // A block that stops short refuses the file.
  TBinaryFormatter court;
  // Three bytes fewer cut into the last field, so everything before it is still complete.
  court.Flux()->Write(attendu.data(), int32_t(attendu.size() - 3));
  court.Flux()->SetPosition(0);
  EXPECT_THROW(t.temps->LireNom(&court), EExceptionLectureFichier);
}

TEST(ParametresTemps, UnSetterDonneLaValeurTenue) {
  BaseTemps t;
  const TDateTime premiere = t.temps->PremiereDate();
  TNetTransaction* tr = t.b.base->DebuterTransaction();
  // Empties the published context first, so that the check below can only pass if the setter
  // publishes again.
  TTempsVT::InstallerContexte(nullptr, 0, 0, 0);
  t.temps->ModifierPremiereDate(premiere);
  EXPECT_EQ(tr->NombreCommandes(), 0);
  EXPECT_DOUBLE_EQ(TTempsVT::PremiereDate(), premiere);  // republished all the same
  // Weeks beyond 52 are no change.
  TypeDomaineHebdomadaire auDela = TypeDomaineHebdomadaire::DepuisEntier64(1ull << 53);
  // Bit 53 names no week, so the set counts as the empty one already held.
  t.temps->ModifierDomaineVerrouillage(auDela);
  t.temps->ModifierClotureAutomatique(false);
  EXPECT_EQ(tr->NombreCommandes(), 0);

  t.temps->ModifierPremiereDate(premiere + 7);
  t.temps->ModifierDomaineVerrouillage(TypeDomaineHebdomadaire::Plage(2, 2));
  t.temps->ModifierClotureAutomatique(true);
  EXPECT_EQ(tr->NombreCommandes(), 3);
  // Each of the three changes made its own command, and cancelling brings back all three former
  // values.
  tr->Annuler();
  EXPECT_DOUBLE_EQ(t.temps->PremiereDate(), premiere);
  EXPECT_TRUE(t.temps->DomaineVerrouillage().EstVide());
  EXPECT_FALSE(t.temps->ClotureAutomatique());
}

// The number selects the field: 0 is the first date and 3 the SMS date. The same dictionary serves
// for both because the value is found under an empty key.
TEST(ParametresTemps, RejeuDesModifications) {
  BaseTemps t;
  TDictionnaireParametres p;
  TParametresBase::AjouterParametre(p, TParametresBase::ParametreDateTime(45000, ""));
  t.temps->AppliquerModification(0, p);
  EXPECT_DOUBLE_EQ(t.temps->PremiereDate(), 45000);
  t.temps->AppliquerModification(3, p);
  EXPECT_DOUBLE_EQ(t.temps->DateMajSMS(), 45000);
  t.temps->AppliquerModification(9, p);  // ignored
}

TEST(ParametresTemps, InitialisationAuLundi) {
  BaseTemps t;
  const TDateTime lundi = EncoderDate(2024, 9, 2);
  // Monday, Thursday and Sunday of one week, at 18:00, must all lead back to that Monday at
  // midnight. Sunday closes the week rather than opening the next.
  for (int decalage : {0, 3, 6}) {
    InstallerHorloge([&] { return lundi + decalage + 0.75; });
    t.temps->Initialiser();
    EXPECT_DOUBLE_EQ(t.temps->PremiereDate(), lundi) << decalage;
    EXPECT_EQ(t.temps->JoursOuvres().Jours(), JoursLundiASamedi);
  }
}

TEST(ParametresTemps, LigneSQL) {
  BaseTemps t;
  // The grid supplies the places and hours per day of the exported row; they are not fields of the
  // stored block.
  DefinirGrille(40, 10);
  TStructureTable table(FSSQL_Aucun);
  ASSERT_TRUE(t.temps->StructureSQL(table));
  EXPECT_EQ(table.Nom, "VLT_PARAMETRESBASES_TEMPS");
  ASSERT_EQ(table.NombreChamps(), 7);
  TDictionnaireStructureChamp ligne(table);
  t.temps->RemplirLigneSQL(ligne, 1);
  EXPECT_EQ(ligne.ChampParNom("PLACESPARJOUR")->ValeurSQL(), "40");
  EXPECT_EQ(ligne.ChampParNom("HEURESPARJOUR")->ValeurSQL(), "10");
  EXPECT_EQ(ligne.ChampParNom("JOURSOUVRES")->ValeurSQL(), "'lundi, mardi, mercredi, jeudi, vendredi, samedi'");
}

}  // namespace
}  // namespace vt
