#include "ui/toolkit/skin/SkinCtrls.h"

#include <QApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include "ui/toolkit/skin/SkinBoxCtrls.h"

namespace vt {
namespace {

TEST(SkinGauge, BornesEtValeur) {
  const struct {
    int min, max, valeur;
    TBornesJauge attendu;
  } cas[] = {
      {10, 5, 7, {10, 10, 10}},  // maximum raised to the minimum
      {0, 100, 150, {0, 100, 100}},
      {0, 100, -3, {0, 100, 0}},
      {0, 100, 40, {0, 100, 40}},
  };
  for (const auto& c : cas) {
    TQLbsSkinGauge gauge;
    gauge.AffecterBornesEtValeur(c.min, c.max, c.valeur);
    EXPECT_EQ(gauge.minimum(), c.attendu.min);
    EXPECT_EQ(gauge.maximum(), c.attendu.max);
    EXPECT_EQ(gauge.value(), c.attendu.valeur);
  }
}

// A skin whose progress picture is a bar of one colour on white.
void AjouterImageProgression(TQLbsSkinData& skin) {
  QImage image(40, 13, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter(&image).fillRect(0, 2, 40, 9, QColor(0x20, 0x40, 0xC0));
  TBitmap bitmap;
  bitmap.SetImage(image);
  skin.ImagesSkin().push_back({NomImageProgression, bitmap});
}

TEST(SkinGauge, CouleurDeLaBarre) {
  TQLbsSkinData skin;
  AjouterImageProgression(skin);
  const QImage originale = skin.ImageSkin(NomImageProgression)->image.Image();
  TQLbsSkinGauge verte, rouge;
  // Given before the skin: kept, and the bar recoloured when it arrives.
  rouge.SetQLCouleur(0x0000FF);
  verte.SetQLSkinData(&skin);
  rouge.SetQLSkinData(&skin);
  ASSERT_NE(verte.ImageProgression(), nullptr);
  ASSERT_NE(rouge.ImageProgression(), nullptr);
  EXPECT_EQ(verte.CouleurBarre(), DeQColor(QColor(0x20, 0x40, 0xC0)));
  const TCouleur barreVerte = DeQColor(verte.ImageProgression()->pixelColor(20, 5));
  const TCouleur barreRouge = DeQColor(rouge.ImageProgression()->pixelColor(20, 5));
  EXPECT_NE(barreVerte, barreRouge);
  EXPECT_EQ(barreRouge, 0x0000FFu);
  // The skin's own picture is untouched.
  EXPECT_EQ(skin.ImageSkin(NomImageProgression)->image.Image(), originale);
  // A change of colour later recolours the copy from the current colour.
  verte.SetQLCouleur(0xFF0000);
  EXPECT_EQ(DeQColor(verte.ImageProgression()->pixelColor(20, 5)), 0xFF0000u);
}

TEST(SkinGaugeLabels, DispositionEtLibelles) {
  TQLbsSkinGaugeLabels jauge;
  jauge.resize(200, 17);
  jauge.show();
  EXPECT_EQ(jauge.Gauge()->x(), 20);
  EXPECT_EQ(jauge.Gauge()->width(), 160);
  jauge.SetMaxValue(250);
  EXPECT_EQ(jauge.LibelleMax().Caption(), QStringLiteral("250"));
  // Hiding the minimum label moves the gauge to the edge and widens it.
  jauge.LibelleMin().SetVisible(false);
  EXPECT_EQ(jauge.Gauge()->x(), 0);
  EXPECT_EQ(jauge.Gauge()->width(), 180);
  // A hidden label keeps its caption.
  jauge.SetMinValue(5);
  EXPECT_EQ(jauge.LibelleMin().Caption(), QStringLiteral("0"));
  EXPECT_EQ(jauge.MinValue(), 5);
  // Sized to its caption: text width + 10.
  jauge.LibelleMax().SetAutosize(true);
  jauge.LibelleMax().SetCaption(QStringLiteral("mille"));
  const int attendue = QFontMetrics(jauge.LibelleMax().Libelle()->font()).horizontalAdvance(QStringLiteral("mille")) + 10;
  EXPECT_EQ(jauge.LibelleMax().Width(), attendue);
  EXPECT_EQ(jauge.Gauge()->width(), 200 - attendue);
  // Without gauge every value reads -1.
  jauge.RetirerGauge();
  EXPECT_EQ(jauge.MinValue(), -1);
  EXPECT_EQ(jauge.MaxValue(), -1);
  EXPECT_EQ(jauge.Value(), -1);
}

TEST(SkinComboBox, LargeurDeLaListeEtRecherche) {
  const QFontMetrics fm(QApplication::font());
  const QStringList elements{QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("quatre-vingt-dix-neuf")};
  const int large = fm.horizontalAdvance(elements[2]) + 20;
  EXPECT_EQ(LargeurListeDeroulante(fm, elements, large + 5, 8, 16), 0);  // the combo box is wide enough
  EXPECT_EQ(LargeurListeDeroulante(fm, elements, 50, 8, 16), large);
  EXPECT_EQ(LargeurListeDeroulante(fm, elements, 50, 2, 16), large + 16);  // more items than rows

  TQLbsSkinComboBox combo;
  combo.addItems(elements);
  EXPECT_EQ(combo.IndexDe(QStringLiteral("DEUX")), 1);
  EXPECT_EQ(combo.IndexDe(QStringLiteral("trois")), -1);
  combo.Vider();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST(SkinNumericEdit, CorrectionHorsBornesAuDepartDuFocus) {
  QWidget forme;
  auto* edit = new TQLbsSkinNumericEdit(&forme);
  auto* autre = new QLineEdit(&forme);
  edit->MinValue = 1;
  edit->MaxValue = 99;
  edit->SetValue(50);
  int appels = 0;
  edit->OnAutoCorrectionMinMax = [&appels](QObject*) { ++appels; };
  forme.show();
  QApplication::setActiveWindow(&forme);
  const auto sortir = [&](const QString& texte) {
    edit->setFocus();
    edit->setText(texte);
    autre->setFocus();
    QApplication::processEvents();
  };
  sortir(QStringLiteral("150"));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(edit->text(), QStringLiteral("99"));
  // Text that is no number: the current value is tested, and it is in bounds.
  sortir(QStringLiteral("abc"));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(edit->text(), QStringLiteral("99"));
}

TEST(SkinEdit, FormeArrondieAvecUnSkin) {
  TQLbsSkinData skin;
  TQLbsSkinEdit edit;
  edit.resize(80, 17);
  EXPECT_TRUE(edit.mask().isEmpty());
  edit.SetQLSkinData(&skin);
  EXPECT_EQ(edit.IndexPartieSkin(), 0);
  EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));  // a rounded corner
  EXPECT_TRUE(edit.mask().contains(QPoint(40, 8)));
  edit.SetQLSkinData(nullptr);
  EXPECT_EQ(edit.IndexPartieSkin(), -1);
  EXPECT_TRUE(edit.mask().isEmpty());
  EXPECT_EQ(edit.height(), 17);
}

}  // namespace
}  // namespace vt
