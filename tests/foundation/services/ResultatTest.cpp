/*
 * Tests the results that operations hand back: trees of messages that can be walked, raised as
 * exceptions, chained, shown and written to a stream, followed by the conversion of durations to
 * text and back. A new result belongs to the collector until another result adopts it; from then
 * on it lives and dies with its parent. The tests therefore create results freely and end with a
 * pass, after which pointers to collected results must not be used.
 */
#include "foundation/services/Resultat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/serialisation/FormateurBinaire.h"
#include "foundation/serialisation/Formats.h"
#include "foundation/services/AffichageResultat.h"
#include "foundation/services/BoiteDeDialogue.h"
#include "foundation/services/ChainageErreurs.h"
#include "foundation/services/FormateurDuree.h"
#include "foundation/services/RamasseMiettes.h"

namespace vt {
namespace {

// Shared by the instances of the class below, so a test sets it to 0 before counting.
int detruites = 0;

// An error that counts its destructions.
class TErreurComptee : public TErreur {
  VT_CLASSE(TErreurComptee, TErreur)
 public:
  using TErreur::TErreur;
  ~TErreurComptee() override { ++detruites; }
};

std::vector<std::string> Messages(const IResultats& resultats) {
  std::vector<std::string> messages;
  for (const auto& r : resultats) messages.push_back(r->Message());
  return messages;
}

void CollecterResultats() { TSingletonRamasseMiettes::Executer(); }

// P with C1 (itself with G) and C2.
TErreur* Arbre() {
  auto* p = Nouveau<TErreur>("P");
  auto* c1 = Nouveau<TErreur>("C1");
  // A cancellation rather than a plain error, so that the stream test can tell whether the class
  // survived.
  c1->AjouterResultat(Nouveau<TErreurAnnulation>("G"));
  p->AjouterResultat(c1);
  p->AjouterResultat(Nouveau<TErreur>("C2"));
  return p;
}

TEST(Resultat, TreeWalkAndText) {
  auto* seul = Nouveau<TResultat>(true, false, nullptr);
  EXPECT_EQ(seul->NombreResultats(), 0);
  EXPECT_TRUE(seul->TousLesResultats().empty());
  // With neither message nor sub-results there is no text at all, not even the "Détail" heading.
  EXPECT_EQ(TexteResultat(seul), "");
  EXPECT_FALSE(seul->EstErreur());

  TErreur* p = Arbre();
  EXPECT_EQ(p->NombreResultats(), 2);
  EXPECT_EQ(Messages(p->Resultats()), (std::vector<std::string>{"C1", "C2"}));
  // The full walk goes depth first, a parent before its children, and leaves out the root: G
  // follows C1 and precedes C2.
  EXPECT_EQ(Messages(p->TousLesResultats()), (std::vector<std::string>{"C1", "G", "C2"}));
  EXPECT_EQ(TexteResultat(p), "P\r\n\r\nDétail :\r\n\r\nC1\r\nG\r\nC2");
  // The cast picks the overload; adding null changes nothing, so the count stays at 2.
  p->AjouterResultat(static_cast<IResultat*>(nullptr));
  EXPECT_EQ(p->NombreResultats(), 2);
  CollecterResultats();
}

TEST(Resultat, AdoptedSubResultsLiveAsLongAsTheirRoot) {
  detruites = 0;
  auto* racine = Nouveau<TErreurComptee>("racine");
  auto* enfant = Nouveau<TErreurComptee>("enfant");
  EXPECT_TRUE(enfant->GetCollecte());
  // Adoption takes the child out of the collector's hands. Otherwise a pass could free it while
  // its parent still refers to it.
  racine->AjouterResultat(enfant);
  EXPECT_FALSE(enfant->GetCollecte());  // no longer the collector's

  racine->SetCollecte(false);  // the caller keeps the root past the pass
  CollecterResultats();
  EXPECT_EQ(detruites, 0);
  EXPECT_EQ(enfant->Message(), "enfant");
  Detruire(racine);
  // Destroying the root destroys the child with it, which makes two.
  EXPECT_EQ(detruites, 2);

  // Left to the collector, the whole chain goes at the next pass.
  detruites = 0;
  auto* laissee = Nouveau<TErreurComptee>("laissée");
  laissee->AjouterResultat(Nouveau<TErreurComptee>("sous"));
  CollecterResultats();
  EXPECT_EQ(detruites, 2);
}

TEST(Resultat, FlagsAndRaising) {
  // The answer depends on the status given: 16 counts as a cancellation, 68 does not. The same 16
  // makes Lever throw EResultatAnnulation further down.
  EXPECT_TRUE(Nouveau<TErreurStatut>("s", 16u)->EstAnnulation());
  EXPECT_FALSE(Nouveau<TErreurStatut>("s", 68u)->EstAnnulation());
  EXPECT_TRUE(Nouveau<TResultatBaseContexteIncorrect>(true, false, nullptr)->EstErreur());
  EXPECT_EQ(Nouveau<TResultatBaseContexteIncorrect>(true, false, nullptr)->Message(), "Contexte d'appel incorrect");

  auto* erreur = Nouveau<TErreur>("disque plein");
  try {
    erreur->Lever();
  } catch (const EResultatAnnulation&) {
    // Handlers are tried in order, so the cancellation type is listed first. A plain error has to
    // get past it to the general one.
    ADD_FAILURE() << "not a cancellation";
  } catch (EResultat& e) {
    EXPECT_EQ(e.Message(), "disque plein");
    // The exception carries the very result that was raised, not a copy.
    EXPECT_EQ(e.GetResultat().get(), static_cast<IResultat*>(erreur));
    EXPECT_TRUE(Supports<IExceptionResultat>(static_cast<IExceptionResultat*>(&e)));
    // A new result takes the one held so far under it.
    auto* contexte = Nouveau<TErreur>("sauvegarde impossible");
    // The exception now speaks with the new message, and "disque plein" is kept as its sub-result.
    e.SetResultat(IPtr<IResultat>(contexte));
    EXPECT_EQ(e.Message(), "sauvegarde impossible");
    EXPECT_EQ(Messages(contexte->Resultats()), (std::vector<std::string>{"disque plein"}));
  }
  EXPECT_THROW(Nouveau<TErreurAnnulation>("stop")->Lever(), EResultatAnnulation);
  EXPECT_THROW(Nouveau<TErreurStatut>("stop", 16u)->Lever(), EResultatAnnulation);
  CollecterResultats();
}

TEST(Resultat, ChainingMakesOneParentOnlyWhenSomethingFailed) {
  TErreur* parent = nullptr;
  // A null result means success: no parent is made, so a loop can call this after each step
  // without testing.
  ChainerErreur(nullptr, parent, "Boucle");
  EXPECT_EQ(parent, nullptr);
  ChainerErreur(Nouveau<TErreur>("a"), parent, "Boucle");
  // The parent exists since the first failure; later ones are only added to it, and their message
  // is not used.
  ChainerErreur(Nouveau<TErreur>("b"), parent, "autre message, ignoré");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->Message(), "Boucle");
  EXPECT_EQ(Messages(parent->Resultats()), (std::vector<std::string>{"a", "b"}));

  // The format is used only when the parent is made (a bad pattern is never read).
  TErreur* formate = nullptr;
  ChainerErreurFmt(nullptr, formate, "%d", {"pas un nombre"});
  // Nothing failed, so the text given for "%d" did no harm.
  EXPECT_EQ(formate, nullptr);
  ChainerErreurFmt(Nouveau<TErreur>("x"), formate, "%s - Position = %d", {"Cours", 12});
  EXPECT_EQ(formate->Message(), "Cours - Position = 12");

  IPtr<IResultat> interface;
  ChainerErreurFmtIntf(Nouveau<TErreur>("y"), interface, "Table %s", {"SALLE"});
  // The parent was named after SALLE by the first failure; this call adds a second sub-result and
  // drops its own text.
  ChainerErreurFmtIntf(Nouveau<TErreur>("z"), interface, "Table %s", {"AUTRE"});
  EXPECT_EQ(interface->Message(), "Table SALLE");
  EXPECT_EQ(interface->NombreResultats(), 2);
  // The reference is let go before the pass at the end of the test.
  interface = nullptr;

  TResultat* resultat = nullptr;
  ChainerErreurResultat(Nouveau<TErreur>("r"), resultat, "R");
  ChainerErreurResultatFmt(Nouveau<TErreur>("s"), resultat, "%s", {"ignoré"});
  EXPECT_EQ(resultat->Message(), "R");
  EXPECT_EQ(resultat->NombreResultats(), 2);
  CollecterResultats();
}

TEST(Resultat, DisplayThroughTheMessageBox) {
  struct Vu {
    std::string texte, titre;
    uint32_t boutons;
    uint8_t genre;
  };
  std::vector<Vu> vus;
  auto ancienne = InstallerBoiteDeDialogue([&](const std::string& texte, const std::string& titre, bool, int32_t,
                                               int32_t, int32_t, TObject*, uint32_t boutons, uint8_t genre) {
    vus.push_back({texte, titre, boutons, genre});
    // Stands for the user's answer. The display functions also give 1 when no box is shown, so the
    // tests rely on the recorded calls to tell the cases apart.
    return 1;
  });
  auto* annulation = Nouveau<TErreurAnnulation>("Annulé");
  // With true as last argument a cancellation is not shown; with false, just below, it is.
  EXPECT_EQ(AfficherResultat(annulation, "Titre", true), 1);
  EXPECT_TRUE(vus.empty());
  EXPECT_EQ(AfficherResultatObjet(annulation, "Titre", false), 1);
  EXPECT_EQ(AfficherResultat(Nouveau<TResultat>(true, false, nullptr), "Info", false), 1);
  EXPECT_EQ(AfficherResultatObjet(nullptr, "Rien", false), 1);
  // The null result showed nothing: the two boxes are the cancellation and the plain result.
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].texte, "Annulé");
  EXPECT_EQ(vus[0].titre, "Titre");
  EXPECT_EQ(vus[0].boutons, BD_OK);
  EXPECT_EQ(vus[0].genre, 0);  // an error
  EXPECT_EQ(vus[1].genre, 3);  // not an error
  InstallerBoiteDeDialogue(ancienne);
  CollecterResultats();
}

struct BinaireResultat {
  TBinaryFormatter* f = Nouveau<TBinaryFormatter>();
  ~BinaireResultat() { Detruire(f); }
  IFormatter& Relire() {
    // Writing leaves the position at the end, so the stream must be rewound before it can be read.
    f->Flux()->SetPosition(0);
    return *f;
  }
};

TEST(Resultat, ReadBackKeepsClassMessageAndTree) {
  BinaireResultat b;
  TErreur* p = Arbre();
  b.f->EcrireObjet(static_cast<IResultat*>(p), ClasseFormat<TFSComplet>());
  IPtr<IResultat> lu = b.Relire().LireInterface(ClasseFormat<TFSComplet>()).Query<IResultat>();
  ASSERT_TRUE(lu);
  // Reading builds a new tree; getting the original pointer back would prove nothing.
  EXPECT_NE(lu.get(), static_cast<IResultat*>(p));
  EXPECT_EQ(lu->Message(), "P");
  EXPECT_EQ(Messages(lu->TousLesResultats()), (std::vector<std::string>{"C1", "G", "C2"}));
  // In the walk C1, G, C2, index 1 is G.
  EXPECT_TRUE(lu->TousLesResultats()[1]->EstAnnulation());  // G kept its class
  lu = nullptr;  // read back collected, like the result written: gone at the next pass

  // An exception carries its result across (both used before the next pass).
  {
    BinaireResultat e;
    EResultat leve(IPtr<IResultat>(Nouveau<TErreur>("refus")));
    e.f->EcrireObjet(leve.Identite(), ClasseFormat<TFSComplet>());
    TObject* relue = e.Relire().LireObjet(ClasseFormat<TFSComplet>());
    auto* exception = dynamic_cast<EResultat*>(relue);
    ASSERT_NE(exception, nullptr);
    EXPECT_EQ(exception->Message(), "refus");
    ASSERT_TRUE(exception->GetResultat());
    EXPECT_TRUE(exception->GetResultat()->EstErreur());
    // The exception read back is destroyed by the test itself, not left to the final pass.
    Detruire(relue);
  }
  CollecterResultats();
}

TEST(Resultat, ADamagedCountIsRefused) {
  BinaireResultat b;
  // No sub-results here, so that nothing is written after the root's count.
  auto* p = Nouveau<TErreur>("P");
  b.f->EcrireObjet(static_cast<IResultat*>(p), ClasseFormat<TFSComplet>());
  // The count of sub-results is the stream's last four bytes: make it huge.
  TStream* flux = b.f->Flux();
  flux->Seek(-4, TOrigineFlux::Fin);
  // The largest 32-bit signed value. Being positive, it would get past a test that only looked for
  // negative counts.
  int32_t enorme = 0x7FFFFFFF;
  flux->Write(&enorme, 4);
  // Makes the formatter report a reading error as an exception, which the next check expects.
  b.f->LeverExceptions = true;
  EXPECT_THROW(b.Relire().LireInterface(ClasseFormat<TFSComplet>()), EReadError);
  CollecterResultats();
}

TEST(FormateurDuree, TextAndBack) {
  TFormateurDureePourDebogage f;
  // Durations are in days. 1.5 is one day and 0.5 × 24 = 12 hours; 0.0625 × 24 = 1.5 hours;
  // 0.0009765625 × 1440 = 1.40625 minutes, that is 1 minute and 24.375 seconds. 1e-13 is too small
  // to show and becomes "0", and 1e20 has more days than a 64-bit integer can hold.
  struct Cas {
    double duree;
    const char* texte;
  } cas[] = {
      {0, "0"},
      {1e-13, "0"},
      {2.0, "2 soit 2 jours"},
      {1.5, "1.5 soit 1 jour 12 heures"},
      {-0.25, "-0.25 soit-  6 heures"},
      {0.0625, "0.0625 soit 1 heure 30 minutes"},
      {0.0009765625, "0.0009765625 soit 1 minute 24 secondes 375 milli-secondes"},
      {1e20, "1E20 soit 100000000000000000000 jours"},
      {INFINITY, "+ infini"},
      {-INFINITY, "- infini"},
      {NAN, "NAN"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(f.DureeEnTexte(c.duree), c.texte) << c.duree;
    std::string texte = c.texte;
    double relu = 0;
    // A null error means the text was understood. The whole text is given back, explanation after
    // "soit" included.
    EXPECT_EQ(f.TexteEnDuree(texte, relu), nullptr) << texte;
    if (std::isnan(c.duree)) {
      // NaN is not equal to itself, so it needs its own check.
      EXPECT_TRUE(std::isnan(relu));
    } else if (std::string(c.texte) != "0") {
      // Rows shown as "0" are left out, since 1e-13 loses its value in the text and cannot come
      // back.
      EXPECT_DOUBLE_EQ(relu, c.duree) << texte;
    }
  }

  double duree = 0;
  TErreurChaineEnDuree* erreur = f.TexteEnDuree("abc", duree);
  ASSERT_NE(erreur, nullptr);
  // On failure the duration is set to NaN, so an earlier value cannot be mistaken for the answer.
  EXPECT_TRUE(std::isnan(duree));
  EXPECT_EQ(erreur->Message(), "Impossible de convertir en durée la chaîne \"abc\".");
  // C's own number parsing would accept "inf", "nan" and the leading space of " 1"; the formatter
  // is stricter. It also refuses an empty text and a stray letter before "soit".
  for (const char* mauvais : {"", "inf", "nan", "1.5x soit", " 1"}) {
    EXPECT_NE(f.TexteEnDuree(mauvais, duree), nullptr) << mauvais;
  }
  // The second argument is added after the sentence, separated by a space.
  EXPECT_EQ(Nouveau<TErreurChaineEnDuree>("x", "(colonne 3)")->Message(),
            "Impossible de convertir en durée la chaîne \"x\". (colonne 3)");
  CollecterResultats();
}

}  // namespace
}  // namespace vt
