// Merging 500 letters of a two-page model with 20 fields, against loading the
// model's stream 500 times (the baseline, in the same run): the replacement
// of the fields should cost no more than the load itself. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/messaging/letters/bench_messaging_fusion

#include <QApplication>
#include <QTextCursor>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "messaging/letters/Courrier.h"

namespace vt {
namespace {

class TLettreBanc : public TCourrier {
 public:
  explicit TLettreBanc(const std::string* modele) : TCourrier(nullptr, true), modele_(modele) {}
  bool ChargerLettreType(uint32_t) override { return modele_ && LireFlux(*modele_); }

 private:
  const std::string* modele_;
};

double Secondes(const std::function<void()>& f) {
  const auto debut = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

}  // namespace
}  // namespace vt

int main(int argc, char** argv) {
  using namespace vt;
  QApplication application(argc, argv);
  constexpr int Lettres = 500, Champs = 20;
  // The model: two pages of paragraphs, each field used twice.
  TLettreBanc source(nullptr);
  {
    QTextCursor c(source.Document());
    for (int p = 0; p < 45; ++p) {
      c.insertText(QString("Paragraphe %1 de la lettre, avec le champ ").arg(p));
      c.insertText(QString::fromStdString(TexteBalise("Champ" + std::to_string(p % Champs))));
      c.insertText(" et la suite du texte, assez longue pour tenir sur deux lignes de la page imprimée.");
      c.insertBlock();
    }
  }
  const std::string modele = source.EcrireFlux();
  TRubriquesCourrier rubriques;
  auto* groupe = new TRubriques(rubriques, GR_Autre, "");
  for (int k = 0; k < Champs; ++k)
    new TRubriqueItem(*groupe, "", "", "Champ" + std::to_string(k), [k] { return "Valeur " + std::to_string(k); });

  TLettreBanc lettre(&modele);
  const double chargement = Secondes([&] {
    for (int i = 0; i < Lettres; ++i) lettre.ChargerLettreType(1);
  });
  const double fusion = Secondes([&] {
    for (int i = 0; i < Lettres; ++i) {
      lettre.ChargerLettreType(1);
      for (int k = 0; k < groupe->Nombre(); ++k) lettre.RemplacerRubrique(*groupe->Rubrique(k));
    }
  });
  // The pages as printed: the letter's own page on a copy of its document.
  std::unique_ptr<QTextDocument> copie(lettre.Document()->clone());
  AppliquerMiseEnPage(*copie, MiseEnPage(*lettre.Document()));
  std::printf("pages: %d, stream: %zu bytes\n", copie->pageCount(), modele.size());
  std::printf("load x%d: %.3f s; merge x%d: %.3f s; ratio %.2f\n", Lettres, chargement, Lettres, fusion,
              fusion / chargement);
  return 0;
}
