// The title bullet of a screen's block: its caption whole at its font in a
// layout that would squeeze it, the skin's shades on its bullet and rule once
// its form's skin reaches it, and the grey bullet of a disabled title.
#include <QFontMetrics>
#include <QHBoxLayout>
#include <gtest/gtest.h>

#include "ui/toolkit/forms/SkinFrame.h"
#include "ui/toolkit/skin/Couleurs.h"
#include "ui/toolkit/skin/PuceTitre.h"

namespace vt {
namespace {

TEST(PuceTitre, LeTitreEntierEtLesTeintesDuSkin) {
  TQLSkinFrame fiche;
  auto* ligne = new QHBoxLayout(&fiche);
  auto* titre = new TQLSkinPuceTitre(&fiche, "Occupation des ressources");
  ligne->addWidget(titre);
  // A neighbour that would take all the width it can.
  auto* voisin = new QWidget(&fiche);
  voisin->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  ligne->addWidget(voisin, 100);
  fiche.resize(120, 40);
  fiche.show();
  const QFontMetrics m(titre->font());
  EXPECT_TRUE(titre->font().bold());
  EXPECT_GE(titre->width(), titre->GaucheTexte() + m.horizontalAdvance(titre->Caption()));
  EXPECT_GE(titre->height(), m.height());

  // The form's skin reaches the title when it paints: the bullet's and the
  // rule's shades are the skin's.
  TQLbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleurs(5));
  fiche.SetQLSkinData(&skin);
  titre->repaint();
  EXPECT_EQ(titre->GetQLSkinData(), &skin);
  EXPECT_EQ(titre->CouleurPuce(), VersQColor(skin.SkinJeuxCouleurs().Teinte(6)));
  EXPECT_EQ(titre->CouleurTrait(), VersQColor(skin.SkinJeuxCouleurs().Teinte(4)));
  // Alone on its line, the title runs its rule to the right edge.
  voisin->hide();
  fiche.resize(400, 40);
  fiche.layout()->activate();
  ASSERT_GT(titre->width(), titre->sizeHint().width());
  const QImage image = titre->grab().toImage();
  const int milieu = titre->height() / 2;
  const int centrePuce = 2 + std::max(6, m.height() / 2) / 2;
  EXPECT_EQ(QColor(image.pixel(centrePuce, milieu)), titre->CouleurPuce());
  EXPECT_EQ(QColor(image.pixel(titre->width() - 2, milieu)), titre->CouleurTrait());

  // A longer caption asks for more room.
  const int avant = titre->sizeHint().width();
  titre->SetCaption("Occupation des ressources de la semaine");
  EXPECT_GT(titre->sizeHint().width(), avant);

  // Disabled, the bullet greys.
  titre->setEnabled(false);
  EXPECT_NE(QColor(titre->grab().toImage().pixel(centrePuce, milieu)), titre->CouleurPuce());
}

}  // namespace
}  // namespace vt
