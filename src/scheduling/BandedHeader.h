#pragma once
// A grid header in two rows: bands above, each spanning its columns with a caption (or none),
// and the columns' own titles below. A band spans the columns of its fields that are shown,
// so a band whose columns are all hidden (the shifts of a line without shifts) disappears.

#include <QHeaderView>
#include <QList>
#include <QStringList>

namespace scheduling {

class BandedHeader : public QHeaderView {
    Q_OBJECT
public:
    struct Band {
        QString caption;
        QList<int> columns;  // logical columns
    };

    explicit BandedHeader(QWidget* parent = nullptr);

    void setBands(QList<Band> bands);
    const QList<Band>& bands() const { return bands_; }
    // The caption of the band a column belongs to; empty when none or a band without caption.
    QString bandOf(int column) const;
    void setBandCaption(int band, const QString& caption);

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Band> bands_;
};

}  // namespace scheduling
