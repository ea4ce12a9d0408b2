// Attached documents: the size limit at the boundary and a file that grows
// after it was chosen, hostile stored names, renaming and blank names, sizes
// in kilobytes, the listing of two contents of one teacher, and a retrieved
// file written without the executable bit.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "screens/courses/documents/DocumentsJoints.h"

namespace vt::essai {
namespace {

void Ecrire(const QString& chemin, int64_t taille) {
  std::ofstream f(chemin.toStdString(), std::ios::binary);
  const std::string bloc(1 << 16, 'x');
  for (int64_t reste = taille; reste > 0; reste -= int64_t(bloc.size()))
    f.write(bloc.data(), std::streamsize(std::min<int64_t>(reste, int64_t(bloc.size()))));
}

TEST(DocumentsJoints, LimiteDeTailleSurLesOctetsLus) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("cours.pdf");
  Ecrire(chemin, TailleMaximaleDocument);
  std::string octets;
  EXPECT_EQ(LireDocumentBorne(chemin.toStdString(), octets), TypeLectureDocument::Lu);
  EXPECT_EQ(int64_t(octets.size()), TailleMaximaleDocument);
  // The file grows after it was chosen: the bytes read decide.
  {
    std::ofstream f(chemin.toStdString(), std::ios::binary | std::ios::app);
    f.put('y');
  }
  EXPECT_EQ(LireDocumentBorne(chemin.toStdString(), octets), TypeLectureDocument::TropGrand);
  EXPECT_TRUE(octets.empty());
  EXPECT_EQ(LireDocumentBorne(dossier.filePath("absent").toStdString(), octets), TypeLectureDocument::Illisible);
}

TEST(DocumentsJoints, NomsRenommageEtTailles) {
  struct Cas {
    std::string chemin, nom;
  };
  for (const Cas& c : {Cas{"C:\\Cours\\plan.doc", "plan.doc"}, Cas{"../../etc/passwd", "passwd"},
                       Cas{"dossier/..", ""}, Cas{"..", ""}, Cas{"a/b/", ""}, Cas{std::string("x\0y", 3), ""},
                       Cas{"C:plan.doc", ""}})
    EXPECT_EQ(NomDocumentSur(c.chemin), c.nom) << c.chemin;

  EXPECT_EQ(NomRenomme("plan.doc", "programme"), std::optional<std::string>("programme.doc"));
  EXPECT_EQ(NomRenomme("plan.doc", "programme  "), std::optional<std::string>("programme.doc"));
  EXPECT_EQ(NomRenomme("plan.doc", "plan"), std::nullopt);   // unchanged: no call
  EXPECT_EQ(NomRenomme("plan.doc", "   "), std::nullopt);    // blank
  EXPECT_EQ(NomRenomme("plan.doc", "../x"), std::nullopt);   // not a plain name
  EXPECT_EQ(NomRenomme("notes", "memo"), std::optional<std::string>("memo"));

  EXPECT_EQ(TexteTailleKo(1023), "0 Ko");
  EXPECT_EQ(TexteTailleKo(2048), "2 Ko");
}

TEST(DocumentsJoints, ListeDesDeuxContenusDUnProfesseur) {
  // Contents 1 and 2 belong to teacher 7, content 3 to teacher 8.
  std::map<uint32_t, std::string> noms{{10, "b.pdf"}, {11, "A.txt"}, {12, "c.odt"}};
  TypePortDocumentsJoints port;
  port.ProfesseurDuContenu = [](uint32_t c) { return c == 3 ? 8u : 7u; };
  port.DocumentsDuProfesseur = [](uint32_t p) { return p == 7 ? std::vector<uint32_t>{10, 11} : std::vector<uint32_t>{12}; };
  port.LireDocument = [&](uint32_t d, TypeAffichageDocumentJoint& l) {
    l.nom = noms[d];
    l.taille = 1023;
    return true;
  };
  port.Attache = [](uint32_t d, uint32_t c) { return d == 10 && c == 2; };
  const auto l = ListerDocumentsJoints({1, 2, 3}, port);
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].nom, "A.txt");  // by name, case folded
  EXPECT_EQ(l[1].nom, "b.pdf");
  EXPECT_EQ(l[1].contenu, 1u);   // the first content, whose tick is off
  EXPECT_FALSE(l[1].attache);
  EXPECT_EQ(l[2].contenu, 3u);
}

TEST(DocumentsJoints, FichierRecupereSansExecution) {
  QTemporaryDir dossier;
  const QString chemin = dossier.filePath("recupere.sh");
  Ecrire(chemin, 3);
  QFile::setPermissions(chemin, QFile::permissions(chemin) | QFileDevice::ExeOwner);
  ASSERT_TRUE(EcrireDocumentRecupere(chemin.toStdString(), "#!/bin/sh\n"));
  QFile f(chemin);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("#!/bin/sh\n"));
  EXPECT_FALSE(QFile::permissions(chemin) & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther));
  EXPECT_FALSE(EcrireDocumentRecupere(dossier.filePath("absent/x.txt").toStdString(), "x"));
}

}  // namespace
}  // namespace vt::essai
