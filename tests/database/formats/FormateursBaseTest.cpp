/*
 * Writes a small base to memory, compares it byte for byte with a layout built by hand, and reads
 * it back. FichierAttendu gives the expected bytes, BaseEcrite produces a base in that state, and
 * Lecture replays a file into another base: header, data blocks, then commands. The damaged files
 * are made by overwriting bytes of the expected one at fixed offsets, so a change of layout or of
 * the sample values moves those offsets too. The last test reads a single table in an older format
 * and verifies it against its file.
 */
#include "database/formats/FormateursBase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "BaseEssai.h"
#include "database/transactions/ResultatsBase.h"

namespace vt {
namespace {

using essai::BaseEssai;
using essai::Chaine;
using essai::Mot;
using essai::Stocke;
using essai::Transaction;
using essai::TypeEssaiXi;
using ::testing::HasSubstr;

const TypeVersion VersionEssai = TypeVersion::De("VELTARO", 7, 0, 7, 5);

std::string Octets(const void* p, size_t n) { return std::string(static_cast<const char*>(p), n); }

// What a base file holds once written whole: its two articles, its parameters.
std::string FichierAttendu(const std::string& titre = "Emploi du temps") {
  // With the default title this takes 9 + 4 + 4 + 19 + 4 = 40 bytes. A canary follows the duration
  // and another the title, so a shift is noticed close to where it starts.
  const std::string parametres = Chaine("ESSAI") + Mot(60) + Mot(0xFFEFCDAB) + Chaine(titre) + Mot(0xFFEFCDAB);
  // Two 4-byte numbers and two 16-byte articles, 40 bytes in all.
  const std::string table = Mot(2) + Mot(2) + Stocke(1, 10, "lundi") + Stocke(2, 20, "mardi");
  // Offsets used further down: the count of data blocks is at 276, after the format number and the
  // version; the parameters start at 293; the table's size is at 412 and its content at 416.
  return std::string("\x0E\x0D\x01\x00", 4) + Octets(&VersionEssai, sizeof VersionEssai) + Mot(2) + Chaine("PARAM") +
         Mot(uint32_t(parametres.size())) + parametres + Chaine("DATA") + Chaine("PARAMBASE") +
         Chaine("TNetParametresBaseVT") + Mot(0) + Chaine("DATA") + Chaine("ESSAI") + Chaine("TNetEssai") +
         Mot(uint32_t(table.size())) + table;
}

// A base with two articles, written whole to its file.
struct BaseEcrite : BaseEssai {
  BaseEcrite() {
    base->DefinirVersionFichier(VersionEssai, true);
    // While this mode is off, creating articles builds no command, so the file will hold the
    // articles in its table block alone. The mode comes back on before Reecrire, so that later
    // changes are appended as commands.
    base->DefinirModeClientServeur(false);  // saved by full writes
    table->Creer(10, "lundi");
    table->Creer(20, "mardi");
    base->DefinirModeClientServeur(true);
    EXPECT_FALSE(fichier->Reecrire());
  }
};

// Reads a file as the base layer does: header, data blocks, then the
// commands, each replayed at once.
struct Lecture {
  std::vector<std::string> erreurs;
  // Returns void because ASSERT_EQ needs it. A failed assertion leaves only this method, and the
  // calling test goes on.
  void Lire(BaseEssai& cible, const std::string& octets) {
    cible.fichier->DefinirFlux(new TMemoryStream(octets));
    TStream* flux = cible.fichier->Flux();
    TClasseFormatteur classe = TGestionnaireListeClasses::ClasseLecture(flux, "essai.vlt");
    ASSERT_EQ(classe, &TSupFormatterSMPMonoFichier::ReferenceClasse());
    TPossede<TNetFormatter> f(classe->Creer(flux, cible.fichier));
    // While this state is set, loading and replaying count as reading, not as changes to journal.
    // Without it the replayed commands could be appended to the file being read.
    cible.base->AjouterEtat(EB_LectureFichiers);
    Noter(f->LireEntete());
    while (f->DonneeSuivante()) {
      TCustomNetDonnee* donnee = nullptr;
      Noter(f->LireDonnee(donnee));
    }
    // Comes after the blocks, both because the commands lie behind them in the file and because
    // they alter loaded data: the article command below needs article 2 to be there.
    while (f->CommandeSuivante()) {
      TPossede<TCommandeModification> commande(f->LireCommande());
      Noter(commande->Traiter());
    }
    cible.base->RetirerEtat(EB_LectureFichiers);
  }
  // A null result means success, so only real messages are kept.
  void Noter(const IPtr<IResultat>& r) {
    if (r) erreurs.push_back(r->Message());
  }
};

TEST(FormateursBase, OctetsDUneBaseEcriteEtRelue) {
  BaseEcrite source;
  EXPECT_EQ(source.Octets(), FichierAttendu());

  // A committed change appends its command.
  TNetTransaction* t = source.base->DebuterTransaction();
  // This is a copy; the table and the journal learn of the new name only through ModifierArticle.
  TypeEssaiXi mardi = source.table->Lire(2);
  std::strcpy(mardi.s.nom, "jeudi");
  source.table->ModifierArticle(2, &mardi);
  source.parametres->DefinirTitre("Planning");
  t->Valider();
  const std::string commandeArticle = Chaine("MA") + std::string(1, '\0') + Chaine("ESSAI") + Mot(1) + Mot(2) +
                                      Mot(16) + Stocke(2, 20, "jeudi");
  const std::string commandeParametres = Chaine("MP") + std::string(1, '\0') + Chaine("PARAMBASE") +
                                         Chaine("ESSAI") + Mot(2) + Mot(1) + Chaine("T") +
                                         Chaine("TPARAMETRESTRING") + Chaine("Planning");
  // The start of the file is unchanged, old title and "mardi" included. Each command is preceded
  // by CMD and its size in bytes, and both go into one transaction.
  EXPECT_EQ(source.Octets(), FichierAttendu() + Transaction(2, Chaine("CMD") + Mot(uint32_t(commandeArticle.size())) +
                                                                  commandeArticle + Chaine("CMD") +
                                                                  Mot(uint32_t(commandeParametres.size())) +
                                                                  commandeParametres));

  BaseEssai cible;
  Lecture lecture;
  lecture.Lire(cible, source.Octets());
  EXPECT_TRUE(lecture.erreurs.empty());
  EXPECT_EQ(EnTexte(cible.base->VersionFichier(), true, 4, "Version"), "VELTARO Version 7.0.7.5");
  EXPECT_EQ(cible.table->CompteurIdent, 2u);
  ASSERT_EQ(XiNombre(cible.table->Xi()), 2u);
  // Articles are addressed by number, so the identifier is first turned into one.
  EXPECT_STREQ(cible.table->Lire(cible.table->NumeroDIdent(2)).s.nom, "jeudi");
  // The table content starts at 416 and its two leading numbers take 8 bytes, which gives 424.
  EXPECT_EQ(cible.table->Lire(cible.table->NumeroDIdent(1)).position, 424u);  // where it lies in the file
  EXPECT_EQ(cible.parametres->Titre, "Planning");
  EXPECT_EQ(cible.Octets(), source.Octets());  // replaying journals nothing
}

TEST(FormateursBase, ChoixDuFormatParSonNumero) {
  struct Cas {
    std::string debut;
    TClasseFormatteur classe;
  };
  const std::string ancien = std::string("\x06\x00\x00\x00\x01\x00", 6) + std::string(18, '\0');
  const Cas cas[] = {
      {std::string("\x0E\x0D\x01\x00", 4) + std::string(300, '\0'), &TSupFormatterSMPMonoFichier::ReferenceClasse()},
      {std::string("\xBD\xAB\x02\x00", 4) + std::string(300, '\0'), &TSupXiFormatterCompteur::ReferenceClasse()},
      {std::string(20, '\xFF'), &TNetXiMultiFichierSansEnteteFormatter::ReferenceClasse()},
      {ancien, &TSupFormatterSMPMultiFichier::ReferenceClasse()},
      {std::string("\x0E", 1), nullptr},      // read as number 0
  };
  for (const Cas& c : cas) {
    TMemoryStream flux(c.debut);
    // An odd starting point: the choice must look at the start of the stream, then return to where
    // it was.
    flux.SetPosition(1);
    EXPECT_EQ(TGestionnaireListeClasses::ClasseLecture(&flux, "x"), c.classe);
    EXPECT_EQ(flux.Position(), 1);  // choosing disturbs nothing
  }
  BaseEssai b;
  EXPECT_EQ(TGestionnaireListeClasses::ClasseEcriture(b.fichier), &TSupFormatterSMPMonoFichier::ReferenceClasse());
}

TEST(FormateursBase, BlocsIncoherents) {
  const std::string bon = FichierAttendu();
  // The name also occurs in the parameters, at 293; rfind picks the later one, at 390, which names
  // the table block.
  const size_t essai = bon.rfind(Chaine("ESSAI"));
  // Overwrites as many bytes as it is given, so the file keeps its length and the other offsets
  // stay valid.
  auto remplacer = [&](size_t position, const std::string& par) {
    std::string f = bon;
    f.replace(position, par.size(), par);
    return f;
  };

  {  // A data object the base no longer knows is skipped; the rest loads.
    BaseEssai cible;
    Lecture lecture;
    lecture.Lire(cible, remplacer(essai, Chaine("ESSAX")));
    EXPECT_THAT(lecture.erreurs,
                ::testing::ElementsAre(
                    "La netdonnee ESSAX est écrite dans le fichier mais n'est plus connue (peut-être normal)"));
    EXPECT_EQ(cible.parametres->Titre, "Emploi du temps");
  }
  {  // Fewer data blocks than the header counts.
    BaseEssai cible;
    EXPECT_THROW(
        try { Lecture().Lire(cible, remplacer(276, Mot(3))); } catch (const EExceptionLectureStream& e) {
          EXPECT_EQ(e.Message(), "Nombre de tables lues inférieur au nombre de tables écrites");
          throw;
        },
        EExceptionLectureStream);
  }
  {  // A block that claims more than the file holds is refused, not allocated.
    BaseEssai cible;
    const size_t taille = essai + Chaine("ESSAI").size() + Chaine("TNetEssai").size();
    EXPECT_THROW(Lecture().Lire(cible, remplacer(taille, Mot(0x7FFFFFFF))), EExceptionLectureStream);
  }
  {  // A block one byte longer than its content.
    BaseEssai cible;
    // The extra byte makes the file really hold the 41 bytes claimed below. Without it the block
    // would run past the end, as in the case above, and the size comparison would not be reached.
    std::string f = bon + "!";
    const size_t taille = essai + Chaine("ESSAI").size() + Chaine("TNetEssai").size();
    f.replace(taille, 4, Mot(41));
    try {
      Lecture().Lire(cible, f);
      FAIL();
    } catch (const EExceptionLectureStream& e) {
      EXPECT_EQ(e.Message(), "Différence de taille écrite et lue de la netdonnee ESSAI");
    }
  }
  {  // Parameters written by another layout stop at the canary.
    BaseEssai cible;
    // 293 + 9 skips the set's name and lands on the duration: 60 becomes 61, which is a valid
    // value, and the canary after it becomes 0.
    EXPECT_THROW(Lecture().Lire(cible, remplacer(293 + 9, Mot(61) + Mot(0))), EExceptionLectureFichier);
  }
}

TEST(FormateursBase, ReecritureDesParametres) {
  BaseEcrite b;
  b.table->Creer(30, "vendredi");  // appends a command
  const std::string avant = b.Octets();
  TPossede<TNetFormatter> f(TSupFormatterSMPMonoFichier::ReferenceClasse().Creer(b.fichier->Flux(), b.fichier));
  auto* formateur = static_cast<TNetDatabaseFormatter*>(f.get());

  // With commands off, the new title reaches the file only through ReecrireParametres.
  b.base->DefinirModeClientServeur(false);
  b.parametres->DefinirTitre("Emploi du tempZ");  // same size: only the start of the file changes
  EXPECT_FALSE(formateur->ReecrireParametres());
  std::string attendu = avant;
  // Only the first 456 bytes are swapped for the new version; the command appended for "vendredi"
  // must survive behind them.
  attendu.replace(0, FichierAttendu().size(), FichierAttendu("Emploi du tempZ"));
  EXPECT_EQ(b.Octets(), attendu);

  // The title shrinks from 15 to 8 letters, so all that follows would move. The full write stores
  // the third article in the table itself, hence no CMD remains.
  b.parametres->DefinirTitre("Planning");  // another size: the whole file is written again
  EXPECT_FALSE(formateur->ReecrireParametres());
  EXPECT_THAT(b.Octets(), HasSubstr(Chaine("Planning")));
  EXPECT_EQ(b.Octets().find(Chaine("CMD")), std::string::npos);

  TypeVersion lue;
  EXPECT_EQ(formateur->LireVersion(lue), 1);
  EXPECT_EQ(EnTexte(lue, true, 4, "Version"), "VELTARO Version 7.0.7.5");
}

// A table of an older base, alone in its file: header, counter, the empty
// article, then its records.
TEST(FormateursBase, TableDUnFichierAncienVerifiee) {
  BaseEssai b;
  TNetFichier fichierTable(b.base, "essai.tab");
  // The table has to be attached before reading, since the file holds no name that could lead to
  // it.
  fichierTable.AjouterDonnee(b.table);
  TypeEnteteFichierTable entete{};
  entete.NumeroFormat = 43965;
  entete.Deux = 2;
  // The first record lies at 336, after a 316-byte header, the 4-byte counter and the 16-byte
  // empty article. The deleted one is at 352 and the last at 368.
  const std::string octets = Octets(&entete, sizeof entete) + Mot(2) + std::string(16, '\xFF') +
                             Stocke(1, 10, "lundi") + std::string(16, '\xFF') + Stocke(2, 20, "mardi");
  fichierTable.DefinirFlux(new TMemoryStream(octets));
  TClasseFormatteur classe = TGestionnaireListeClasses::ClasseLecture(fichierTable.Flux(), "essai.tab");
  ASSERT_EQ(classe, &TSupXiFormatterCompteur::ReferenceClasse());
  TPossede<TNetFormatter> f(classe->Creer(fichierTable.Flux(), &fichierTable));
  EXPECT_FALSE(f->LireEntete());
  ASSERT_TRUE(f->DonneeSuivante());
  TCustomNetDonnee* donnee = nullptr;
  f->LireDonnee(donnee);
  EXPECT_FALSE(f->DonneeSuivante());
  EXPECT_EQ(b.table->CompteurIdent, 2u);
  // The deleted record is read too (the table skips nothing here): drop it.
  ASSERT_EQ(XiNombre(b.table->Xi()), 3u);
  ASSERT_TRUE(b.table->ChercherParPosition(336 + 16));
  XiSupprimerArticle(b.table->Xi(), XiArticleCourant(b.table->Xi()));

  EXPECT_FALSE(f->VerifierDonnee(b.table));
  // The table now differs from its file by one code, 11 against 10, and the check must name the
  // position of that very record.
  TypeEssaiXi lundi = b.table->Lire(1);
  lundi.s.code = 11;
  XiModifierArticle(b.table->Xi(), 1, &lundi);
  IPtr<IResultat> erreur = f->VerifierDonnee(b.table);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->Message(), "Articles différents");
  ASSERT_EQ(erreur->NombreResultats(), 1);
  EXPECT_EQ(erreur->Resultats()[0]->Message(), "Donnee = ESSAI; Position = 336");
}

}  // namespace
}  // namespace vt
