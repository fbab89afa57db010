#pragma once
// A sunken horizontal line between groups of fields.
#include <QFrame>

class sLinhaHorizontal : public QFrame
{
public:
    explicit sLinhaHorizontal(QWidget* pai) : QFrame(pai)
    {
        setFrameShape(QFrame::HLine);
        setFrameShadow(QFrame::Sunken);
    }
};
