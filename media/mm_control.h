// The multimedia control: plays one MIDI file, driven by its FileName and Command properties.
#pragma once

#include <QObject>
#include <QString>

namespace veskor {

class MMControl : public QObject {
    Q_OBJECT
public:
    explicit MMControl(QObject* parent = nullptr);
    ~MMControl() override;

    QString FileName() const { return fileName_; }
    void SetFileName(const QString& name) { fileName_ = name; }
    // "open", "play" or "close", carried out at once; any other word does nothing.
    void SetCommand(const QString& command);

signals:
    // Raised once on the window thread when a piece has played to its end.
    void Done(int notifyCode);

private:
    QString fileName_;
};

} // namespace veskor
