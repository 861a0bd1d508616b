#pragma once
// The form's graph-area box: a combo box whose rows show " " + a name, each with a long text (the
// area's scale keyword) that a companion label shows for the selected row. A name wider than the
// closed box ends in "…" there; the opened list is as wide as its widest row.
#include <QComboBox>
#include <QPointer>
#include <QStringList>

#include <QLabel>

namespace Brisol {

class PreUpdateCBox : public QComboBox {
    Q_OBJECT
public:
    explicit PreUpdateCBox(QWidget* parent = nullptr);

    void SetCompanion(QLabel* companion) { companion_ = companion; }
    // Inserts a row at `position` (0 to the row count); the position, or -1 outside that range.
    int InsertRow(int position, const QString& name, const QString& longText);
    // Rewrites row `position`; the position, or -1 when there is no such row.
    int ReplaceRow(int position, const QString& name, const QString& longText);
    void DeleteRow(int position);
    // Deletes every row and both text lists.
    void ClearRows();
    QString LongText(int row) const;
    // Selects `row` without telling the user's handler and shows its long text beside.
    void SelectRow(int row);
    // The companion shows the selected row's long text.
    void ShowLongText();

    bool greySelection = false;

    // The text the closed box shows: the current row's, cut with "…" where the box is narrower.
    QString ShownText() const;

    void showPopup() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList longTexts_;
    QPointer<QLabel> companion_;
};

}  // namespace Brisol
